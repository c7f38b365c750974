#pragma once

#include "game/save/data.h"
#include "game/tollan.h"

namespace Tollan {

class Segment;

/// Builds the course, keeps the segment that the crowd is on, chooses the sky and owns the round's purse.
class Level : public Component {
public:
    static constexpr int TRAP_PER_LEVEL_MAX = 5;  ///< The segments of a generated level.
    static constexpr int SHOW_RATE_POPUP_INDEX = 5;
    // Bonus levels are those whose index leaves this remainder.
    static constexpr int BONUS_LEVEL_REPETITION = 5;
    static constexpr int BONUS_LEVEL_MODULO = 4;

    static void Reflect(Type<Level>& type);

    /// A bonus layout repeats one trap.
    static std::vector<int> GenerateLayout(int length, bool isBonusLevel);
    /// Each from `min` up to but not including `max`.
    static std::vector<int> GenerateRandomIntArray(int length, int min, int max);

    /// Builds the listed level of that index, or else a generated one.
    void Load(int id);
    /// Appends a segment with that trap of the library.
    void Add(int id);
    /// Chooses the sky, and leaves the finish line on the last segment alone.
    void ResetEnd();
    void Clear();
    // These two wrap round the list.
    void Next() { Browse(1); }
    void Previous() { Browse(-1); }

    /// Readies the same course for a new play.
    void Initialize();
    void NextSegment();
    /// The continue: appends a segment with that trap and sends the crowd on.
    void Bonus(int id);
    void Complete();
    void Lose() { lost.Raise(); }
    void End();

    // These throw while there is no course.
    Segment& GetCurrentSegment() const;
    Vector3 GetFirstSegment() const;
    Vector3 GetLastSegment() const;
    /// Half of the way from the first segment to the last, measured from the origin.
    Vector3 GetLevelCenter() const { return (GetLastSegment() - GetFirstSegment()) * 0.5f; }

    // The purse, in level_purse.cpp.
    void AddKillToPurse();
    /// Counts the purse up on screen after `delay` seconds. Unless the mystery box is only replaying that,
    /// the coins are the player's from now on and reach the wallet as the count begins.
    void Loot(float delay, bool isMysteryBox);
    void CollectCoins();

    static inline ClassWide<Ref<Level>> instance;

    int coinGainByRunner = 5;

    int index = 0;
    std::vector<Ref<Segment>> segments;
    int currentSegment = 0;
    bool isInLevelBonus = false;
    bool canShowRatePopup = false;
    int skyboxIndex = 0;
    bool playing = false;
    int coins = 0;  ///< The purse of this play.

    Event<> loaded;  ///< Before the course is built.
    Event<> trapPassed;
    Event<> completed;
    Event<> lost;
    Event<> ended;  ///< After a win or a loss.

private:
    static constexpr int DEFAULT_MULTIPLICATOR = 3;

    void Awake() override { instance = this; }
    void Start() override;
    void FixedUpdate() override;

    void Browse(int step);
    void ChooseSky();

    void ResetPurse();
    void ClaimPurse();
    void PayOwedCoins();
    void AddOwedCoins(Data& record) const;
    Routine ReadyToFillUpCoins(float delay, bool isMysteryBox);
    void FillUpCoins();
    void PaceCoinSound();
    void FinishCollecting();
    Routine StopCollectingSoon();

    int claimedCoins = 0;  ///< The part of the purse that is owed or paid already.
    int owedCoins = 0;     ///< Won, but not yet in the wallet.
    int coinsMultiplicator = DEFAULT_MULTIPLICATOR;
    bool canGainCoins = false;  ///< The collect button has been pressed.

    // The count-up.
    bool fillUpCoins = false;
    int storedCoins = 0;  ///< The value shown.
    int targetCoins = 0;
    float lerp = 0.0f;
    float lerpScaleIcon = 0.0f;
    float trackedTime = 0.0f;  ///< Seconds since the last coin sound.
    bool isPlaying = false;    ///< That sound is too recent for another.
};

}  // namespace Tollan
