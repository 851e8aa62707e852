#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Image;
class Routine;
class Slider;
class Text;

// The boot loader: lives from the boot scene to the end of the program and makes every background
// scene load of the touch flow, showing its first child (the loading screen) with a bar and
// "LOADING n%" while the load runs. Its first act is to load the menu.
class LoadScene : public Behaviour {
  CO_OBJECT(LoadScene, Behaviour)
 public:
  static LoadScene* Instance() { return _instance.get(); }
  static void ResetStatics();

  // Loads build index `index` in the background, replacing the loaded scenes.
  void LoadSceneNew(int index);

  Slider* ProgressBar() const { return slider.get(); }
  Text* ProgressText() const { return text.get(); }
  Image* Overlay() const { return overlay.get(); }
  // The loading screen: the loader's first child.
  GameObject* LoadingScreen() const;

  void Fields(FieldVisitor& v) override;
  void Start() override;

 protected:
  void Awake() override;

 private:
  friend struct LoadSceneAccess;
  Routine LoadAsynScene(int index);

  static inline Ref<LoadScene> _instance;
  Ref<Slider> slider;
  Ref<Text> text;
  Ref<Image> overlay;
  // A later copy (the boot scene loaded again) hands its first load to the loader that lives.
  bool _duplicate = false;
};
