// The consent flow's request to the policy server and the handling of its answer.
#pragma once

#include <functional>
#include <string>

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// Class-level operations. The request runs on the HTTP client's thread; its
// completion and everything here run on the main thread.
class UPHttpConnection {
public:
    // The response is null when nothing came back.
    using Completion = std::function<void(engine::HttpClient* client, const engine::HttpResponse* response)>;

    UPHttpConnection() = delete;

    // The base address, ending in "/v3/privacyPolicy/": the run-time override
    // (--policy-url, LUNADEX_POLICY_URL) when one is set, otherwise the build
    // settings' development address while UserPrivacy's debug state is true and
    // the production address while it is false.
    static std::string getUrlUserPrivacy();

    // base + "?gameId=<game id>&cc=<country code>&version=<version>", each value
    // percent-encoded (game ids of digits, two-letter codes and decimal versions
    // come out unchanged), sent with responcePrivacyPolicyData as completion.
    static void upGetPrivacyPolicyData(const std::string& gameId, const std::string& countryCode, int version);

    // A GET of `url` on the engine's shared HTTP client, with its default time-outs.
    static void callHttpRequest(const std::string& url, Completion completion);

    // The completion: stops the flow's time-out, then hands the answer to exactly
    // one of UserPrivacy's callbackServerTimeOut (no usable answer),
    // onPopupEnded(UP_NOT_REQUIRED) ("accepted" false) or callbackServerLoadEnded,
    // after taking over the country state and a newer policy text and version.
    static void responcePrivacyPolicyData(engine::HttpClient* client, const engine::HttpResponse* response);

    // True when there is a response and the request succeeded (a 2xx answer).
    static bool checkResponce(const engine::HttpResponse* response);
    // The body bytes as a string.
    static std::string getResponceData(const engine::HttpResponse& response);
};
