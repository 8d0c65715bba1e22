// A small HTTP server answering the consent module's policy request, with ways to misbehave for tests.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace policyserver {

enum class Mode {
    Normal,        // a well-formed answer
    Silent,        // accepts the request and never answers (until stopped)
    Status500,     // HTTP 500 with an error page
    Garbage,       // 200 with a body that is not JSON
    NotObject,     // 200 with a JSON array
    SuccessFalse,  // {"success": false}
    EmptyPolicy,   // a newer version with an empty "privacyPolicy"
    NoAccepted,    // a normal answer without the "accepted" member
};

// Parses "normal", "silent", "500", "garbage", "not-object", "success-false", "empty-policy", "no-accepted".
bool parseMode(const std::string& text, Mode& mode);

struct Options {
    std::string host = "127.0.0.1";
    int port = 0;                 // 0: any free port
    std::string policyDirectory;  // files "<version>.txt"; the highest version is current
    std::string gameId;           // when set, other game ids get {"success": false}
    std::set<std::string> consentCountries = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                              "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                              "PL", "PT", "RO", "SK", "SI", "ES", "SE", "AE"};
    double delaySeconds = 0;  // wait before answering
    Mode mode = Mode::Normal;
};

struct Request {
    std::string gameId;
    std::string countryCode;
    std::string version;
    std::string rawQuery;  // the query string exactly as received, without '?'
};

class PolicyServer {
public:
    explicit PolicyServer(Options options);
    ~PolicyServer();
    PolicyServer(const PolicyServer&) = delete;
    PolicyServer& operator=(const PolicyServer&) = delete;

    // Loads the policy texts and starts listening on a background thread.
    // Returns the bound port, or -1 (with a message on stderr) when it cannot.
    int start();
    void stop();

    // "http://host:port/v3/privacyPolicy/"
    std::string baseUrl() const;

    // Every request received so far, in order.
    std::vector<Request> requests() const;

    // Changes the answer at run time (tests switch modes between requests).
    void setMode(Mode mode);
    void setDelaySeconds(double seconds);
    // While held, requests wait unanswered until released (tests: an answer that comes late, however
    // slow the machine).
    void holdAnswers(bool held);
    void setPolicy(int version, const std::string& text);

    // The JSON answer for a request, as Normal mode sends it.
    std::string answerFor(const Request& request) const;

private:
    void waitOrStop(double seconds) const;

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> held_{false};
    mutable std::mutex mutex_;
    std::map<int, std::string> policies_;  // version -> text
    std::vector<Request> requests_;
};

}  // namespace policyserver
