// The engine's persistent key-value store (bool, integer, float, text) in one SQLite file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SettingsStore {
public:
    enum class ValueType { Bool, Integer, Float, String };

    struct Entry {
        std::string key;
        ValueType type = ValueType::String;
        std::string value;  // the value as text: "true"/"false", decimal numbers, or the string itself
    };

    // Opens or creates the store at `path` (WAL journal). A file that SQLite
    // reports as not a database, or as corrupt when a check of the whole file
    // agrees, or whose table has another shape, is renamed to
    // "<path>.corrupt-<timestamp>" with one log line, and a fresh store is
    // started in its place, holding every key that could still be read from the
    // damaged file. A database of another application (tables of its own) is
    // renamed the same way, and nothing is read from it. When the file can be
    // read but not written (a read-only file or directory, a full disk, writes
    // refused), its values are copied into memory and the run shows them, with
    // changes kept for this run only (keepsChanges() is false); no file is left
    // beside it by the attempt. On any other failure (no such directory, no file
    // descriptors left, locked by another process) the file is kept as it is
    // and the store keeps its values in memory for this run. Each of these is
    // said in one log line. The file records its layout version (user_version)
    // for later migrations. Never null. A store is used from one thread (the main thread).
    static std::unique_ptr<SettingsStore> open(const std::string& path);

    // Opens an existing store for reading only: nothing is ever written to the
    // file, nothing is moved or created, not even the journal files beside it. Null, with SQLite's reason in
    // `*reason`, when the file does not exist or cannot be read as a store.
    // Writes to the returned store fail (logged).
    static std::unique_ptr<SettingsStore> openReadOnly(const std::string& path, std::string* reason);

    // The store the application uses, "<writable directory>/settings.sqlite":
    // the runtime opens it when the engine starts (Runtime::start) and closes
    // it when the engine stops. Kept when already open at `path`.
    static SettingsStore& openShared(const std::string& path);
    // Flushes and closes the shared store; the next shared() opens it again from disk.
    static void closeShared();
    // The open shared store. Outside an engine run (unit tests of the code that
    // stores) it is opened here, in the writable directory.
    static SettingsStore& shared();

    virtual ~SettingsStore() = default;

    // Reads return `defaultValue` when the key was never written or holds
    // another type.
    virtual bool getBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual int getInteger(const std::string& key, int defaultValue = 0) const = 0;
    virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual bool contains(const std::string& key) const = 0;

    // Writes go to disk at once (inside a transaction scope: at its commit).
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInteger(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;

    // Makes sure everything committed so far is in the database file (a WAL
    // checkpoint); inside a transaction scope it does nothing, as the scope's end commits.
    virtual void flush() = 0;

    // Every stored key with its type and value, ordered by key.
    virtual std::vector<Entry> entries() const = 0;
    // The stored keys that start with `prefix`, ordered by key (bytewise); found
    // through the key index, so the cost is that of the keys found.
    virtual std::vector<std::string> keysWithPrefix(const std::string& prefix) const = 0;

    // Number of set/remove calls since the store was opened, so tests can see
    // that an operation wrote nothing.
    virtual uint64_t writeCount() const = 0;

    // False when what is written now will not be there at the next start: the
    // store lives in memory (its file could not be opened, or only read), or the
    // file has refused every write (then writes fail at once, without a log line each).
    virtual bool keepsChanges() const = 0;

    // Groups the writes of one logical record: after a crash the record is
    // wholly old or wholly new. Scopes nest; the outermost one commits when it
    // ends. If a write inside fails (or the transaction cannot begin, or the
    // commit fails, say on a full disk), the whole record is dropped with a log
    // line and the old one stays.
    // Use: { SettingsStore::Transaction t(store); store.set...; if (!t.end()) ...; }
    class Transaction {
    public:
        explicit Transaction(SettingsStore& store);
        // Ends the scope if end() was not called.
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Ends the scope now. The outermost scope answers whether its record
        // was committed; an inner scope whether the record can still commit
        // (no write of it has failed so far). A second call answers the same.
        [[nodiscard]] bool end();
        // True for the scope that commits (no other scope was open when it began).
        bool isOutermost() const { return outermost_; }

    private:
        SettingsStore& store_;
        bool outermost_ = false;
        bool ended_ = false;
        bool committed_ = false;
    };

protected:
    // True when this begins the outermost scope.
    virtual bool beginTransaction() = 0;
    // See Transaction::end().
    virtual bool commitTransaction() = 0;
};

}  // namespace engine
