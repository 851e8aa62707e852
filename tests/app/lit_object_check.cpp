// Checks a screenshot shows a lit red object: enough red pixels, and its faces shaded differently.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lit_object_check FILE.png\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  // The final 3 asks for three channels whatever the file holds, which is why the loop steps by 3;
  // n receives the file's own count and goes unused.
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
  if (px == nullptr) {
    std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
    return 1;
  }
  long red = 0;
  // With no red pixel the difference stays at -255, so the shading test fails too.
  int darkest = 255, brightest = 0;
  for (long i = 0; i < static_cast<long>(w) * h; i++) {
    const int r = px[i * 3], g = px[i * 3 + 1], b = px[i * 3 + 2];
    if (r > 60 && r > 2 * g && r > 2 * b) {
      red++;
      darkest = std::min(darkest, r);
      brightest = std::max(brightest, r);
    }
  }
  stbi_image_free(px);
  std::printf("%dx%d, %ld red pixels, red from %d to %d\n", w, h, red, darkest, brightest);
  // Half a percent of the picture: 640x480 needs 1536 red pixels.
  const bool enough = red >= static_cast<long>(w) * h / 200;
  const bool shaded = brightest - darkest >= 20;
  return enough && shaded ? 0 : 1;
}
