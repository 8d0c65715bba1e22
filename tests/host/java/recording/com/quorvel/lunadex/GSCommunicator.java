// Test stand-in: records game-services sign-ins.
package com.quorvel.lunadex;

import lunadextest.CallLog;

public final class GSCommunicator {
    public static void reconnect() { CallLog.record("GSCommunicator.reconnect"); }
}
