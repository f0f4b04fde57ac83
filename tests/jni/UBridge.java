package com.vexaplay;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Stands in for the Android host: it has the same static methods, and notes each call of one. */
public final class UBridge {
    private static final List<String> calls = new ArrayList<>();
    private static Thread sender;

    public static native void SendToGame(String objectName, String method, String text);

    public static void ShowBanner(boolean isTop, String tag) { note(isTop, tag); }
    public static void HideBanner() { note(); }
    public static boolean IsInterstitialAdAvailableForTag(String tag) { return note(tag); }
    public static void ShowInterstitialAdForTag(String tag) { note(tag); }
    public static boolean IsStaticInterstitialAdAvailableForTag(String tag) { return note(tag); }
    public static void ShowStaticInterstitialAdForTag(String tag) { note(tag); }
    public static boolean IsIncentivizedAdAvailableForTag(String tag) { return note(tag); }
    public static void ShowGifAds(int x, int y, int rotate, float scale) { note(x, y, rotate, scale); }
    public static void HideGifAds() { note(); }
    public static void SendEmail(String subject, String recipients, String body) { note(subject, recipients, body); }
    public static void QuitApp() { note(); }
    public static void RateByUrl() { note(); }
    public static void TapticImpact(int type) { note(type); }
    public static void Share(String imagePath) { note(imagePath); }
    public static void FBShareImage(String hashTag, String imagePath) { note(hashTag, imagePath); }
    public static void FBShareText(String text, String hashTag) { note(text, hashTag); }
    public static void AnalyticsCustom(String eventName, String parameters) { note(eventName, parameters); }
    public static void AnalyticsCustomSingleParam(String eventName, String value) { note(eventName, value); }
    public static void UmengLevelStart(String level) { note(level); }
    public static void UmengLevelFail(String level) { note(level); }
    public static void UmengLevelFinish(String level) { note(level); }
    public static void UmengSetUserLevel(int levelNo) { note(levelNo); }
    public static void ReYunTrackEvent(String eventName) { note(eventName); }
    public static String GetChannel() { note(); return "VIVO"; }
    public static String GetUDID() { note(); return "设备🎾"; }
    public static void Login() { note(); }
    public static boolean IsLeaderboardSupported() { return note(); }
    public static void ReportScoreToLeaderboard(long score, String boardId) { note(score, boardId); }
    public static void ShowLeaderboard() { note(); }
    public static void ShowAchievement() { note(); }
    public static void ReportAchievement(long score, String boardId) { note(score, boardId); }
    public static boolean IsNeedShowMoreGame() { return !note(); }
    public static void MoreGameClick() { note(); }

    /** The advert is watched to its end on a thread of the host's own. */
    public static void ShowIncentivizedAdForTag(String tag) {
        note(tag);
        sender = new Thread(() -> {
            for (String event : List.of("Show", "Complete", "Hide")) {
                SendToGame("__vexaapplication__", "callback_did" + event + "AdWithTag", tag);
            }
        });
        sender.start();
    }

    // The rest is for the tests alone.

    public static String TakeCalls() {
        String taken = String.join(" ", calls);
        calls.clear();
        return taken;
    }

    public static void AwaitAdvert() throws InterruptedException { sender.join(); }
    public static String Echo(String text) { return text; }
    public static int Length(String text) { return text.length(); }
    public static boolean Fail() { throw new IllegalStateException("坏了"); }

    private static boolean note(Object... arguments) {
        return calls.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments));
    }
}
