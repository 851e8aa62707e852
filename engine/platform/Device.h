#pragma once
#include <string>

enum class RuntimePlatform { LinuxPlayer, Android, WindowsPlayer, OSXPlayer, Unknown };

// Facts about the device the game runs on. The render layer reports the screen; tests may
// override the model name.
struct Device {
  static RuntimePlatform platform();
  static bool isMobilePlatform();
  // The hardware model ("iPad" on those tablets); on a desktop the machine's product name or "PC".
  static const std::string& deviceModel();
  static void SetDeviceModel(const std::string& model);
  static std::string operatingSystem();

  // Screen in pixels and dots per inch: the window's drawable size (followed when it changes) and
  // its display's density. Headless, the size the run draws at (960x540 unless asked otherwise)
  // at 96 dpi. All 0 until the render layer starts.
  static int screenWidth();
  static int screenHeight();
  static float screenDpi();
  static void SetScreen(int width, int height, float dpi);
};
