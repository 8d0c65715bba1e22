// Test stand-in of the consent module's class: records its calls, answers what the test set.
package com.quorvel.userprivacy;

import lunadextest.CallLog;

public final class UserPrivacy {
    public static String getCountryCode() {
        CallLog.record("UserPrivacy.getCountryCode");
        return CallLog.countryCode();
    }

    public static boolean isAdid() {
        CallLog.record("UserPrivacy.isAdid");
        return CallLog.adid();
    }

    public static void getAdid() { CallLog.record("UserPrivacy.getAdid"); }

    public static void openSettingView() { CallLog.record("UserPrivacy.openSettingView"); }
}
