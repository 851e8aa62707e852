#pragma once
#include "flow/LoadScene.h"

// Test access to the loader's scene-set bar and text.
struct LoadSceneAccess {
  static void Wire(LoadScene& loader, Slider* bar, Text* text) {
    loader.slider = Ref<Slider>(bar);
    loader.text = Ref<Text>(text);
  }
};
