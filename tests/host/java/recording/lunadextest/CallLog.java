// Records every call that reaches the test's Java classes, and the answers they give.
package lunadextest;

public final class CallLog {
    private static final StringBuilder calls = new StringBuilder();
    private static String countryCode = "";
    private static boolean adid = false;

    private CallLog() {}

    // One line per call: the call's name, then each text in brackets, with
    // every character outside printable ASCII written as \\uXXXX, so the
    // native side can check the exact UTF-16 that arrived.
    public static synchronized void record(String call, String... texts) {
        calls.append(call);
        for (String text : texts) {
            calls.append('[').append(escape(text)).append(']');
        }
        calls.append('\n');
    }

    // The lines recorded since the last take.
    public static synchronized String take() {
        String recorded = calls.toString();
        calls.setLength(0);
        return recorded;
    }

    public static synchronized void setCountryCode(String code) { countryCode = code; }

    public static synchronized String countryCode() { return countryCode; }

    public static synchronized void setAdid(boolean allowed) { adid = allowed; }

    public static synchronized boolean adid() { return adid; }

    private static String escape(String text) {
        if (text == null) {
            return "null";
        }
        StringBuilder escaped = new StringBuilder();
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c >= 0x20 && c < 0x7F && c != '\\') {
                escaped.append(c);
            } else {
                escaped.append(String.format("\\u%04X", (int) c));
            }
        }
        return escaped.toString();
    }
}
