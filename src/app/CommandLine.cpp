// Parsing of the binary's options: each value checked, the first bad argument reported.
#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>

namespace {

// A finite number above zero, with nothing after it.
std::optional<double> positiveNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtod reads the longest numeric start and leaves end behind it: "1e2" gives 100 with end on
    // the terminator, while "2x" leaves it on the x and is refused.
    const double value = std::strtod(text.c_str(), &end);
    // isfinite() is needed beside the sign test: it refuses "inf", "nan" and overflowing input
    // such as "1e999", none of which is <= 0.
    if (*end != '\0' || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

bool isWebAddress(const std::string& text) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

}  // namespace

// Goes through the arguments once, left to right, and returns at the first bad one, with the
// options read so far still in the result. When an option is repeated, the last value stays.
CommandLine CommandLine::parse(const std::vector<std::string>& args,
                               const std::optional<std::string>& policyUrlVariable) {
    CommandLine result;
    CommandLineOptions& o = result.options;
    // The environment's value is only the starting point: --policy-url replaces it, and as the
    // address is checked after the loop, a bad variable does no harm when the option overrides it.
    std::optional<std::string> policyUrl = policyUrlVariable;
    const auto fail = [&result](const std::string& message) {
        result.error = message;
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--data-dir=a=b" gives the name "--data-dir" and the
        // value "a=b". Arguments with a single dash are not split, which makes "-h=1" an unknown
        // option.
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            // The value has to be copied out before this cut.
            name.resize(equals);
        }
        // A new option needs an entry here and a branch of its own below. Without the branch, the
        // last else would take its value as the policy address, or a flag as --help.
        const bool takesValue = name == "--country" || name == "--data-dir" || name == "--window-scale" ||
                                name == "--script" || name == "--seconds" || name == "--screenshot" ||
                                name == "--dump-tree" || name == "--policy-url";
        const bool isFlag = name == "--help" || name == "-h" || name == "--headless" || name == "--dump-store";
        if (!takesValue && !isFlag) {
            // Quotes the argument as typed, since name may have lost its "=value" part.
            return fail(name.rfind("-", 0) == 0 ? "unknown option '" + args[i] + "'"
                                                : "unexpected argument '" + args[i] + "'");
        }
        if (isFlag) {
            // Tests for presence, not content, so "--headless=" is refused too.
            if (inlineValue) return fail("option '" + name + "' takes no value");
            if (name == "--headless") o.headless = true;
            else if (name == "--dump-store") o.dumpStore = true;
            else o.help = true;
            continue;
        }
        if (!inlineValue && i + 1 >= args.size()) return fail("option '" + name + "' needs a value");
        // The increment consumes the next argument, so the loop does not read it as an option. It
        // is taken whatever it looks like: "--country --headless" sets the country to
        // "--headless".
        const std::string value = inlineValue ? *inlineValue : args[++i];
        // The one option whose value may be empty.
        if (name == "--country") {
            o.country = value;
        } else if (name == "--window-scale" || name == "--seconds") {
            const std::optional<double> number = positiveNumber(value);
            if (!number) return fail("option '" + name + "' needs a number above 0, not '" + value + "'");
            if (name == "--seconds") o.seconds = number;
            else o.windowScale = static_cast<float>(*number);
        } else {
            if (value.empty()) return fail("option '" + name + "' needs a non-empty value");
            if (name == "--data-dir") o.dataDir = value;
            else if (name == "--script") o.scriptPath = value;
            else if (name == "--screenshot") o.screenshotPath = value;
            else if (name == "--dump-tree") o.dumpTreePath = value;
            else policyUrl = value;
        }
    }
    // An empty variable counts as unset and leaves the default address; an empty option value was
    // already refused in the loop.
    if (policyUrl && !policyUrl->empty()) {
        if (!isWebAddress(*policyUrl)) {
            return fail("the policy address must start with http:// or https://, not '" + *policyUrl + "'");
        }
        o.policyUrl = *policyUrl;
    }
    return result;
}

// Written by hand, not derived from the lists in parse(), so a new option needs its line here as
// well.
std::string CommandLine::usage() {
    return "Usage: lunadex [options]\n"
           "\n"
           "Runs Lunadex in a window that fits the screen, or headless.\n"
           "\n"
           "  --headless            no window: frames of 1/60 s of virtual time, as fast as they draw\n"
           "  --country CC          the device country code the host reports (KR, JP, US...)\n"
           "  --data-dir DIR        the writable directory: settings store, caches, analytics log\n"
           "  --window-scale F      window size = 1242 x 2208 design units times F (default: fit the screen)\n"
           "  --script FILE         plays an automation script (one command a line, see below)\n"
           "  --seconds S           ends the run after S seconds of application time\n"
           "  --screenshot FILE     writes a PNG of the screen (1242 x 2208) when the run ends\n"
           "  --dump-tree FILE      writes the node tree as JSON when the run ends\n"
           "  --dump-store          prints every key of the settings store (key, type, value; tab-separated) and exits\n"
           "  --policy-url URL      policy server address instead of the development one (also LUNADEX_POLICY_URL)\n"
           "  --help                prints this text\n"
           "\n"
           "Environment: LUNADEX_RESOURCES (the resource directory), LUNADEX_COUNTRY, LUNADEX_POLICY_URL.\n"
           "\n"
           "Script commands (design units, origin bottom left, y up; '#' starts a comment line):\n"
           "  wait S | tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 S\n"
           "  type TEXT | key Return|Escape|BackSpace | shot FILE | dump FILE\n"
           "  background | foreground | quit\n"
           "\n"
           "A headless run with a script ends when the script does, unless --seconds is given.\n"
           "Exit codes: 0 done, 1 the run failed (window, files), 2 bad options or script.\n";
}
