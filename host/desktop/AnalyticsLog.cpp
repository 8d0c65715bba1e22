// JSON lines of analytics events, written with RapidJSON so every text is escaped.
#include "desktop/AnalyticsLog.h"

#include <fcntl.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace host {
namespace {

using ValidatingWriter = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                           rapidjson::CrtAllocator, rapidjson::kWriteValidateEncodingFlag>;

// Passing its own struct to gmtime_r avoids the shared buffer of gmtime. A `now` of 0 gives
// "1970-01-01T00:00:00Z", 20 characters, so 32 leave ample room.
std::string utcTime(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The value goes in with its length, so a text with a zero byte inside is written whole. False
// when the writer refuses the key or the value, which for a value that is not UTF-8 comes from the
// validating flag.
bool writeMember(ValidatingWriter& writer, const char* key, const std::string& value) {
    return writer.Key(key) && writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

}  // namespace

std::optional<std::string> analyticsLine(const std::string& category, const std::string& action,
                                         const std::string& label, std::time_t now) {
    rapidjson::StringBuffer buffer;
    ValidatingWriter writer(buffer);
    // The chain sets the order of the members and stops at the first refusal: with a bad category,
    // action and label are not tried and the half-built buffer is dropped.
    const bool ok = writer.StartObject() && writeMember(writer, "time", utcTime(now)) &&
                    writeMember(writer, "category", category) && writeMember(writer, "action", action) &&
                    writeMember(writer, "label", label) && writer.EndObject();
    if (!ok) return std::nullopt;
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool appendAnalyticsEvent(const std::string& file, const std::string& category, const std::string& action,
                          const std::string& label, std::time_t now, size_t rotateAtBytes) {
    // The line is built before the file is touched, so a refused event neither rotates nor creates
    // the log.
    std::optional<std::string> line = analyticsLine(category, action, label, now);
    if (!line) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE",
                     "analytics event '%s' not recorded (text not UTF-8)", action.c_str());
        return false;
    }
    *line += '\n';
    struct stat info {};
    // The new line is not counted, so a file may pass the limit by its last line: with a limit of
    // 1000, a file of 999 bytes still takes a line, and the next call moves it aside. When stat
    // fails, as for a file that does not exist yet, there is nothing to rotate.
    if (::stat(file.c_str(), &info) == 0 && static_cast<size_t>(info.st_size) >= rotateAtBytes) {
        const std::string previous = file + ".1";
        if (::rename(file.c_str(), previous.c_str()) != 0) {
            engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot move '%s' aside (%s); it keeps growing",
                         file.c_str(), std::strerror(errno));
        }
    }
    // Opening comes after the rename, so O_CREAT starts a new file under the old name. If the
    // rename failed, the event still goes into the full file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot open '%s' (%s)", file.c_str(),
                     std::strerror(errno));
        return false;
    }
    // One write with O_APPEND keeps a line whole even when two processes append.
    ssize_t written = 0;
    // A write that fails with EINTR has put nothing in the file, so repeating it cannot double the
    // line.
    do {
        written = ::write(fd, line->data(), line->size());
    } while (written < 0 && errno == EINTR);
    // Saved before close, which may set errno itself.
    const int writeError = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(line->size())) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot append to '%s' (%s)", file.c_str(),
                     written < 0 ? std::strerror(writeError) : "short write");
        return false;
    }
    return true;
}

}  // namespace host
