#pragma once
#include <vector>

#include "sound/BlendSoundBank.h"
#include "sound/MultiSoundInstance.h"

// The playing form of a blend bank: one looping child per layer, each at its curve's volume for
// the current blend parameter.
class BlendSoundInstance : public MultiSoundInstance {
  CO_OBJECT(BlendSoundInstance, MultiSoundInstance)
 public:
  using LayerData = BlendSoundBank::LayerData;

  BlendSoundInstance() = default;

  float BlendParameter() const { return _blendParameter; }
  BlendSoundInstance* SetBlendParameter(float value);
  std::vector<SoundInstance*> Layers() const;
  const std::vector<LayerData>& LayerDataList() const { return _layerData; }
  int NumLayers() const { return static_cast<int>(_layerSounds.size()); }
  BlendSoundInstance* AddLayer(const LayerData& layerData);

  void Reset() override;
  void UpdateSound(float deltaTime) override;
  std::string GetStatusString() override;

 private:
  std::vector<SoundHandle<SoundInstance>> _layerSounds;
  std::vector<LayerData> _layerData;
  float _blendParameter = 0.0f;
};
