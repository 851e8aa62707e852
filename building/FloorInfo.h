#pragma once
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Ref.h"

class AudioClip;
class ColorsProfile;
class GameObject;

// One slot of the building's floor table: the templates a floor is built from and how one is
// chosen, its idle workers and props, and whether it ends a level.
class FloorInfo : public ScriptableObject {
  CO_OBJECT(FloorInfo, ScriptableObject)
 public:
  const std::vector<Ref<GameObject>>& FloorPrefabs() const { return floorPrefabs; }
  const std::vector<Ref<GameObject>>& WorkingEnemyPrefabs() const { return workingEnemyPrefabs; }
  const std::vector<Ref<GameObject>>& LeftEdgePropsPrefabs() const { return leftEdgePropsPrefabs; }
  const std::vector<Ref<GameObject>>& RightEdgePropsPrefabs() const { return rightEdgePropsPrefabs; }
  const std::vector<Ref<GameObject>>& StandalonePrefabs() const { return standalonePrefabs; }
  // The floor ends a level: its elevator leads up, and heroes enter elevators only on such floors.
  bool AlwaysUseElevator() const { return alwaysUseElevator; }
  bool HideLadders() const { return hideLadders; }
  bool SelectPrefabRandomly() const { return _selectPrefabRandomly; }
  bool DontRepeatLastRandom() const { return _dontRepeatLastRandom; }
  bool SelectPrefabAlternately() const { return _selectPrefabAlternately; }
  // The floor's music and colour look, kept for the music and colour systems; nothing reads them yet.
  AudioClip* MusicClip() const { return musicClip.get(); }
  AudioClip* MusicMenuClip() const { return musicMenuClip.get(); }
  AudioClip* MusicStingClip() const { return musicStingClip.get(); }
  float MusicTransitionduration() const { return musicTransitionduration; }
  AudioClip* MusicAlternativeMenuClip() const { return musicAlternativeMenuClip.get(); }
  AudioClip* MusicAlternativeClip() const { return musicAlternativeClip.get(); }
  float MusicAlternativeTransitionduration() const { return musicAlternativeTransitionduration; }
  ColorsProfile* ColorProfile() const { return colorProfile.get(); }

  void Fields(FieldVisitor& v) override;

 private:
  friend class BuildingTestAccess;

  std::vector<Ref<GameObject>> floorPrefabs;
  std::vector<Ref<GameObject>> workingEnemyPrefabs;
  std::vector<Ref<GameObject>> leftEdgePropsPrefabs;
  std::vector<Ref<GameObject>> rightEdgePropsPrefabs;
  std::vector<Ref<GameObject>> standalonePrefabs;
  bool alwaysUseElevator = false;
  bool hideLadders = false;
  Ref<AudioClip> musicClip, musicMenuClip, musicStingClip;
  float musicTransitionduration = 0.0f;
  Ref<AudioClip> musicAlternativeMenuClip, musicAlternativeClip;
  float musicAlternativeTransitionduration = 0.0f;
  Ref<ColorsProfile> colorProfile;
  bool _selectPrefabRandomly = false;
  bool _dontRepeatLastRandom = false;
  bool _selectPrefabAlternately = false;
};
