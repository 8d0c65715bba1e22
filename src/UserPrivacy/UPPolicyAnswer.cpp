// Reading the policy server's JSON answer.
#include "UserPrivacy/UPPolicyAnswer.h"

#include <rapidjson/document.h>

UPPolicyAnswer UPPolicyAnswer::read(std::string_view body, int heldVersion) {
    UPPolicyAnswer answer;
    rapidjson::Document document;
    // The iterative parser keeps its nesting on the heap: an answer nested a million levels deep must not
    // run the main thread out of stack.
    document.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    if (document.HasParseError() || !document.IsObject()) return answer;

    const auto end = document.MemberEnd();
    const auto success = document.FindMember("success");
    if (success == end || !success->value.IsTrue()) return answer;

    const auto accepted = document.FindMember("accepted");
    if (accepted != end) {
        if (!accepted->value.IsTrue()) {
            answer.outcome = Outcome::NotRequired;
            return answer;
        }
        answer.accepted = true;
    }

    const auto version = document.FindMember("version");
    const auto policy = document.FindMember("privacyPolicy");
    if (version != end) {
        if (!version->value.IsInt()) return answer;
        const int serverVersion = version->value.GetInt();
        if (heldVersion < serverVersion && policy != end) {
            // A text is empty when its first character is the terminating zero, and ends at the first zero.
            if (!policy->value.IsString() || policy->value.GetString()[0] == '\0') return answer;
            std::string text = policy->value.GetString();
            if (text.size() > kMaxPolicyTextBytes) return answer;
            answer.newPolicy = true;
            answer.version = serverVersion;
            answer.policyText = std::move(text);
        }
    }
    answer.outcome = Outcome::LoadEnded;
    return answer;
}
