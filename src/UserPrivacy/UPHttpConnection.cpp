// The policy request and its answer handling.
#include "UserPrivacy/UPHttpConnection.h"

#include <utility>

#include "UserPrivacy/UPPolicyAnswer.h"
#include "UserPrivacy/UPResultType.h"
#include "UserPrivacy/UserPrivacy.h"
#include "bridge/UrlUtil.h"
#include "engine/net/HttpClient.h"
#include "lunadex/BuildSettings.h"

// Asks the policy server which policy applies and passes the result to the UserPrivacy singleton.
// upGetPrivacyPolicyData builds the address and callHttpRequest sends it; the answer comes back
// later in responcePrivacyPolicyData, which reads it against the version the flow holds and
// reports one outcome.
std::string UPHttpConnection::getUrlUserPrivacy() {
    const std::string& override = UserPrivacy::getInstance()->getPolicyUrl();
    if (!override.empty()) return override;
    return UserPrivacy::getInstance()->getDebugState() ? BuildSettings::kPolicyServerDevelopment
                                                       : BuildSettings::kPolicyServerProduction;
}

void UPHttpConnection::upGetPrivacyPolicyData(const std::string& gameId, const std::string& countryCode,
                                              int version) {
    // For game 12, country DE and version 3 the query reads "?gameId=12&cc=DE&version=3".
    const std::string url = getUrlUserPrivacy() + "?" + "gameId=" + UrlUtil::percentEncode(gameId) + "&" +
                            "cc=" + UrlUtil::percentEncode(countryCode) + "&" +
                            "version=" + UrlUtil::percentEncode(std::to_string(version));
    callHttpRequest(url, responcePrivacyPolicyData);
}

void UPHttpConnection::callHttpRequest(const std::string& url, Completion completion) {
    engine::HttpRequest request;
    request.url = url;
    engine::HttpClient& client = engine::HttpClient::shared();
    // The completion gets the address of the client's response, so it must copy whatever it needs
    // beyond the call.
    client.get(std::move(request), [&client, completion = std::move(completion)](
                                       const engine::HttpResponse& r) { completion(&client, &r); });
}

void UPHttpConnection::responcePrivacyPolicyData(engine::HttpClient* /*client*/,
                                                 const engine::HttpResponse* response) {
    UserPrivacy* flow = UserPrivacy::getInstance();
    // Stopped before anything is reported, so that the timer does not fire as well for a request
    // that has been answered.
    flow->stopTimeOut();
    if (!checkResponce(response)) {
        flow->callbackServerTimeOut();
        return;
    }
    const UPPolicyAnswer answer = UPPolicyAnswer::read(getResponceData(*response), flow->getVersion());
    // Each case reports to the flow and returns. A new outcome needs its own case, or the flow
    // would hear nothing after its time-out was stopped.
    switch (answer.outcome) {
        case UPPolicyAnswer::Outcome::TimeOut:
            flow->callbackServerTimeOut();
            return;
        case UPPolicyAnswer::Outcome::NotRequired:
            flow->setCountryState(false);
            flow->onPopupEnded(UP_NOT_REQUIRED);
            return;
        case UPPolicyAnswer::Outcome::LoadEnded:
            // An answer without "accepted" leaves the country state as it was.
            if (answer.accepted) flow->setCountryState(true);
            // Holding version 3, an answer with version 4 and a text replaces both; an answer with
            // version 3 changes neither. The values are set before the callback below so that it
            // finds them in place.
            if (answer.newPolicy) {
                flow->setPolicyText(answer.policyText);
                flow->setVersion(answer.version);
                flow->setNewPolicy(true);
            }
            flow->callbackServerLoadEnded();
            return;
    }
}

bool UPHttpConnection::checkResponce(const engine::HttpResponse* response) {
    return response != nullptr && response->succeeded;
}

std::string UPHttpConnection::getResponceData(const engine::HttpResponse& response) { return response.body; }
