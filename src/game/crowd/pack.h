#pragma once

#include "engine/render/material.h"
#include "game/crowd/pack_settings.h"
#include "game/tollan.h"

namespace Tollan {

class PackSettings;
class PackSettingsOverrider;
class RunnerBehaviour;

/// The crowd. It sends its runners in batches to the end of the current segment, and moves the level on once
/// they all stand there.
class Pack : public Component, public Difficulty {
public:
    static constexpr int GENERATED_LEVEL_COUNT = 50;  ///< The runners of a level beyond the list.

    static void Reflect(Type<Pack>& type);

    /// Draws x first.
    static Vector3 RandGroundVectorInRange(float x, float z);

    /// Replaces the crowd by a new one for the current level.
    void Initialize();
    void Clear();
    /// Dresses the whole crowd in the equipped skin.
    void SetMaterial();

    void Activate() { sending = true; }
    /// Sends one runner more than that share of the living.
    void Send(float percentage, float speed);
    /// Sends that many of those who still wait.
    void Send(int runnerCount, float speed);
    void Send(RunnerBehaviour& runner, float speed);
    void SendToNextSegment();
    /// Sends everyone at once.
    void OnTrapEnded();

    void FreezeAll();
    void UnFreezeAll();
    void Genocide();
    /// Moves a killed runner to the fallen.
    void RemoveRunner(RunnerBehaviour& runner);

    int GetTotalCount() const { return static_cast<int>(runners.size() + fallens.size()); }
    bool IsAllRunnerSent() const;
    bool IsAllRunnerStopped() const;

    static inline ClassWide<Ref<Pack>> instance;

    Ref<SceneObject> runnerTemplate;
    Ref<Transform> spawnPoint;
    std::shared_ptr<PackSettings> settings;
    std::vector<std::shared_ptr<PackSettingsOverrider>> overriders;
    int maxRunnerWithEmotions = 0;  ///< Larger crowds show no emoticons.
    float range = 0.0f;             ///< How far runners spread to each side of a point.

    int count = 0;                              ///< The runners spawned.
    std::vector<Ref<RunnerBehaviour>> runners;  ///< The living, in the order of spawning.
    std::vector<Ref<RunnerBehaviour>> fallens;  ///< In the order of death.
    bool sending = true;
    bool waitingForAll = false;
    float timer = 0.0f;  ///< Seconds to the next batch.
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> materialBurned;

    Event<> onRunnerKilled;
    /// The kills raised by `onRunnerKilled` in this scene, so that a late listener can tell what it has
    /// missed.
    int announcedKills = 0;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    Difficulty DifficultyAt(int levelIndex) const;
    void CreateMaterials();
    Ref<RunnerBehaviour> Spawn() const;
    void SendBatchWhenDue();
    void CheerFor(RunnerBehaviour& winner);
};

}  // namespace Tollan
