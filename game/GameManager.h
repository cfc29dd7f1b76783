#pragma once
// Starts the game, holds the two team selections of the next match, and saves the profile on
// interruptions and every few seconds.

#include "framework/Singleton.h"

#include "engine/core/Event.h"

#include <array>

class GameManager : public Corvane::SingletonMono<GameManager> {
public:
    enum class eLocalNotificationType { DailyReward = 0, DailyEventReward = 1, FreeCasino = 2, FreeMoney = 3, FreeHero = 4, NUM = 5 };

    static constexpr double kSessionGapSeconds = 900;
    static constexpr float kAutoSaveSeconds = 5;

    std::array<int, 2> P1FighterID{-1, -1};
    std::array<int, 2> P2FighterID{-1, -1};

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    int RandomAILevel() const;
    static bool CanShowInterstitial();
    void OnBannerChanged(bool show);

    // The game schedules no local notification.
    void InitNotificationData() {}
    void StartLocalNotification() {}
    void StopLocalNotification() {}
    void CheckNotificationReturn() {}

    // The six save blocks, in their start-up order.
    static void RegisterSaveBlocks();

    bool IsInited() const { return mInited; }
    double LastInterruptTime() const { return mLastInterruptTime; }

private:
    engine::Routine CRLoadGameThread();
    engine::Routine CRFirstPlay();
    engine::Routine CRAutoSave();
    void SetupSystem();
    void SaveForInterruption();
    void ShowSaveNotices();

    bool mInited = false;
    bool mSaveInInterrupt = false;
    double mLastInterruptTime = -1;
    engine::Subscription bannerSubscription_;
};
