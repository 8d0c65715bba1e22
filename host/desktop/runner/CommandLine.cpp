// Parsing of the binary's options: each value checked, the first bad argument reported.
#include "desktop/runner/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A finite number above zero, with nothing after it.
std::optional<double> positiveNumber(const std::string& text) {
    // Plain decimal notation only: strtod would also take "0x1p3", "inf" and "nan".
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    // strtod stops where the number ends, so "5e" and "2-1" leave text behind and are refused.
    // "1e999" turns infinite, and "0" and "-3" fail the sign test.
    const double value = std::strtod(text.c_str(), &end);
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

// Stores the value of one option; returns why it is not valid, or "".
using ValueSetter = std::string (*)(const std::string& value, CommandLineOptions& options);

// The setters' messages begin in mid-sentence because CommandLine::parse puts "option 'NAME' " in
// front of them. `out` keeps its old value when the text is refused.
std::string setNumber(const std::string& value, double& out) {
    const std::optional<double> number = positiveNumber(value);
    if (!number) return "needs a number above 0, not '" + value + "'";
    out = *number;
    return "";
}

std::string setText(const std::string& value, std::string& out) {
    if (value.empty()) return "needs a non-empty value";
    out = value;
    return "";
}

// The setter is a plain function pointer, so a lambda in kValueOptions cannot capture anything; it
// reaches the options through its second argument.
struct ValueOption {
    const char* name;
    ValueSetter set;
};

std::string setCountry(const std::string& value, CommandLineOptions& options) {
    // Tests ASCII ranges instead of calling isalpha, whose answer depends on the locale and which
    // must not be given a negative char.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (value.size() != 2 || !isLetter(value[0]) || !isLetter(value[1])) {
        return "needs a two-letter country code (KR, JP, US...), not '" + value + "'";
    }
    std::string code = value;
    // Both characters are known to be letters, so `c >= 'a'` is enough to pick out the lower-case
    // ones: "kr" becomes "KR", and "Us" becomes "US".
    for (char& c : code) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    options.country = code;
    return "";
}

std::string setWindowScale(const std::string& value, CommandLineOptions& options) {
    double scale = 0;
    if (std::string problem = setNumber(value, scale); !problem.empty()) return problem;
    // The design is 1242 x 2208: the height decides.
    const double height = 2208 * scale;
    // Compared as a double, before the value is narrowed to float: "0.5" gives 1104 pixels. In the
    // message, the cap of 1e9 keeps lround within range for a huge scale, even where long has 32
    // bits.
    if (height > CommandLine::kMaxWindowSide) {
        return "'" + value + "' asks for a window " + std::to_string(std::lround(std::min(height, 1e9))) +
               " pixels tall; at most " + std::to_string(CommandLine::kMaxWindowSide) + " can be drawn";
    }
    options.windowScale = static_cast<float>(scale);
    return "";
}

std::string setDrawInterval(const std::string& value, CommandLineOptions& options) {
    constexpr int kMaxInterval = 1000;
    // Four digits are enough for 1000 and keep atoi from overflowing. Other text becomes 0 below
    // and fails the same range test, so a single message covers both cases.
    const bool digits =
        !value.empty() && value.size() <= 4 && value.find_first_not_of("0123456789") == std::string::npos;
    const int frames = digits ? std::atoi(value.c_str()) : 0;
    if (frames < 1 || frames > kMaxInterval) {
        return "needs a whole number of frames from 1 to " + std::to_string(kMaxInterval) + ", not '" +
               value + "'";
    }
    options.drawInterval = frames;
    return "";
}

std::string setAdsSettingDialog(const std::string& value, CommandLineOptions& options) {
    if (value != "allowed" && value != "opted-out")
        return "needs 'allowed' or 'opted-out', not '" + value + "'";
    // The two words are the whole vocabulary: "allowed" stores true and "opted-out" stores false.
    options.adsSettingDialog = value == "allowed";
    return "";
}

std::string setSeed(const std::string& value, CommandLineOptions& options) {
    // Up to 19 digits always fit 64 bits.
    const bool digits =
        !value.empty() && value.size() <= 19 && value.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return "needs a whole number from 0 to 9999999999999999999, not '" + value + "'";
    // The digits were checked above, so strtoull needs no end pointer or overflow test. Some
    // 20-digit numbers would fit as well, but the limit on length keeps the rule simple to state.
    options.seed = std::strtoull(value.c_str(), nullptr, 10);
    return "";
}

// The options that take a value. A row here is enough for parse() to accept one, but the help text
// in usage() is written by hand and needs its own entry.
constexpr ValueOption kValueOptions[] = {
    {"--country", setCountry},
    {"--data-dir", [](const std::string& v, CommandLineOptions& o) { return setText(v, o.dataDir); }},
    {"--window-scale", setWindowScale},
    {"--script", [](const std::string& v, CommandLineOptions& o) { return setText(v, o.scriptPath); }},
    {"--draw-every", setDrawInterval},
    {"--seconds",
     [](const std::string& v, CommandLineOptions& o) {
         double seconds = 0;
         std::string problem = setNumber(v, seconds);
         // The field is touched only once the number has passed, so a refused value leaves the run
         // without a new time limit.
         if (problem.empty()) o.seconds = seconds;
         return problem;
     }},
    {"--screenshot",
     [](const std::string& v, CommandLineOptions& o) { return setText(v, o.screenshotPath); }},
    {"--dump-tree", [](const std::string& v, CommandLineOptions& o) { return setText(v, o.dumpTreePath); }},
    {"--policy-url", [](const std::string& v, CommandLineOptions& o) { return setText(v, o.policyUrl); }},
    {"--seed", setSeed},
    {"--ads-setting-dialog", setAdsSettingDialog},
};

// Only the full name matches, with no shortened forms. The pointer leads into the constant table
// and stays valid; null means that no such option takes a value.
const ValueOption* valueOption(const std::string& name) {
    for (const ValueOption& option : kValueOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// Returns the address of the matching field inside `options`, so the caller can switch it on
// without knowing which one it is. Null means that the name is not a flag.
bool* flag(const std::string& name, CommandLineOptions& options) {
    if (name == "--headless") return &options.headless;
    if (name == "--dump-store") return &options.dumpStore;
    if (name == "--exit-at-title") return &options.exitAtTitle;
    if (name == "--help" || name == "-h") return &options.help;
    if (name == "--version") return &options.version;
    return nullptr;
}

}  // namespace

// Goes through the arguments from left to right. Each is tried as a flag first, then as an option
// with a value, written either as "--name=value" or as two arguments. The first problem ends the
// parse with `error` set, while the options read before it stay filled in. When an option is
// repeated, the last value wins. "--help" and "--version" only set their flags, so the arguments
// after them are still checked.
CommandLine CommandLine::parse(const std::vector<std::string>& args,
                               const std::optional<std::string>& policyUrlVariable) {
    CommandLine result;
    CommandLineOptions& o = result.options;
    const auto fail = [&result](const std::string& message) {
        result.error = message;
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b". The value has
        // to be copied before the name is cut. An argument with a single dash is not split.
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        if (bool* on = flag(name, o)) {
            // Tests whether a value is present, not whether it has text, so "--headless=" is
            // refused too.
            if (inlineValue) return fail("option '" + name + "' takes no value");
            *on = true;
            continue;
        }
        const ValueOption* option = valueOption(name);
        if (!option) {
            // The message quotes the whole argument, including the part after '=' that was cut
            // from `name`.
            return fail(name.rfind('-', 0) == 0 ? "unknown option '" + args[i] + "'"
                                                : "unexpected argument '" + args[i] + "'");
        }
        if (!inlineValue && i + 1 >= args.size()) return fail("option '" + name + "' needs a value");
        // Catches a forgotten value: in "--script --headless" the second option would otherwise be
        // taken as the file name. A lone "-" still passes. The check before this one guarantees
        // that args[i + 1] exists.
        if (!inlineValue && args[i + 1].size() > 1 && args[i + 1][0] == '-') {
            return fail("option '" + name + "' needs a value, not the option '" + args[i + 1] + "' (write " +
                        name + "=VALUE for a value that starts with '-')");
        }
        // Moving `i` on uses up the value, so the loop does not read it again as an argument of
        // its own.
        const std::string value = inlineValue ? *inlineValue : args[++i];
        if (const std::string problem = option->set(value, o); !problem.empty()) {
            return fail("option '" + name + "' " + problem);
        }
    }
    // setText refuses an empty value, so an empty address here means that the option was not
    // given. The scheme is checked after this fallback so that an address from the variable has to
    // meet the same rule.
    if (o.policyUrl.empty() && policyUrlVariable) o.policyUrl = *policyUrlVariable;
    if (!o.policyUrl.empty() && !isWebAddress(o.policyUrl)) {
        return fail("the policy address must start with http:// or https://, not '" + o.policyUrl + "'");
    }
    return result;
}

// `dataFolder` is shown as the default of --data-dir. The other defaults and limits are typed into
// the text, such as the 10 s of "until" and the 1242 x 2208 design size, and have to follow the
// code when it changes.
std::string CommandLine::usage(const std::string& dataFolder) {
    return "Usage: lunadex [options]\n"
           "\n"
           "Runs Lunadex in a window that fits the screen, or headless.\n"
           "\n"
           "  --headless            no window: frames of 1/60 s of virtual time, as fast as they draw\n"
           "  --country CC          the device country code the host reports (KR, JP, US...)\n"
           "  --data-dir DIR        the data folder: settings store, analytics log (default: " +
           dataFolder +
           ")\n"
           "  --window-scale F      window size = 1242 x 2208 design units times F (default: fit the "
           "screen)\n"
           "  --script FILE         plays an automation script (one command a line, see below)\n"
           "  --draw-every N        headless: draws one frame in N into the window, the others only tick\n"
           "                        (pictures, dumps and captures are the same; default 1)\n"
           "  --seconds S           ends the run after S seconds of application time\n"
           "  --screenshot FILE     writes a PNG of the screen (1242 x 2208) when the run ends\n"
           "  --dump-tree FILE      writes the node tree as JSON when the run ends\n"
           "  --dump-store          prints every key of the settings store (key, type, value; tab-separated) "
           "and exits\n"
           "  --policy-url URL      policy server address to ask instead of the built-in ones (also "
           "LUNADEX_POLICY_URL)\n"
           "  --seed N              seeds the random draws (rate question, loading time) with N, so a\n"
           "                        scripted run repeats exactly (default: a new seed each start)\n"
           "  --exit-at-title       ends the run after the first frame that shows the title's play button,\n"
           "                        logging when it was presented (for launch measures)\n"
           "  --version             prints the version and exits\n"
           "  --help                prints this text\n"
           "\n"
           "Environment:\n"
           "  LUNADEX_RESOURCES     the resource directory (pictures, fonts, sounds)\n"
           "  LUNADEX_COUNTRY       the device country code, when --country is not given\n"
           "  LUNADEX_POLICY_URL    the policy server address, when --policy-url is not given\n"
           "  LUNADEX_ADID          1: interest-based ads allowed at start, anything else: opted out\n"
           "  XDG_DATA_HOME, XDG_CACHE_HOME  where the data folder and the downloaded policy text go\n"
           "\n"
           "Keys in a window: F11 switches full screen (kept for the next start); closing the window quits.\n"
           "\n"
           "Script commands (design units, origin bottom left, y up; '#' starts a comment line):\n"
           "  wait S | tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 S\n"
           "  tap @NAME  (the centre of the visible node named NAME) | wheel X Y DY [Shift|Ctrl]\n"
           "  pinch X Y FACTOR DEGREES S  (two fingers about X Y, their distance times FACTOR and their\n"
           "  line turned DEGREES clockwise over S s)\n"
           "  type TEXT | key [MODIFIER+...]KEY  (SDL key names, '_' for a space: Return, Escape,\n"
           "  BackSpace, Delete, AC_Back; modifiers Shift, Ctrl, Alt, Gui: Ctrl+Z, Ctrl+Shift+Z)\n"
           "  shot FILE | dump FILE | background | foreground | quit | until NAME [S]  (waits up to S s,\n"
           "  default 10, for a node whose class or name is NAME)\n"
           "\n"
           "A headless run with a script ends when the script does, unless --seconds is given.\n"
           "Exit codes: 0 done, 1 the run failed (window, files, a node that never came or that a tap did\n"
           "not find), 2 bad options or script, 128 + N ended by signal N (SIGINT, SIGTERM).\n";
}
