/*
 * Turns the argument list into option fields in one pass from left to right, then refuses the
 * pairs of options that exclude each other. An option with a value consumes the argument after it,
 * and numbers go through one strict parser. The first problem ends the pass with a message in
 * `error`; fields set by earlier arguments keep their values, so after a failure the object is
 * only partly filled. An option given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
// A whole number as people type it: digits, with a '-' first where negatives are allowed. strtol
// alone would also take "+5", " 5" and numbers past `long`.
bool ParseLong(const std::string& text, long min, long max, long& out) {
  // The sign is skipped only when the range admits negatives: "-5" with a minimum of 0 leaves this
  // at 0, and the loop below then stops at the '-'.
  const size_t digits = text.starts_with('-') && min < 0 ? 1 : 0;
  // Refuses "" and a lone "-", which the loop would let pass without looking at a single
  // character.
  if (text.size() == digits) return false;
  for (size_t i = digits; i < text.size(); i++)
    if (text[i] < '0' || text[i] > '9') return false;
  // strtol reports overflow through errno but does not clear it on success, so an old value would
  // make a good number fail.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  // Written only after every check, so a refused text leaves the caller's number as it was.
  out = v;
  return true;
}
}  // namespace

// The adjacent literals join into one static string, so the caller has nothing to free. A new
// option in Parse needs its line added here by hand.
const char* CommandLine::Usage() {
  return "usage: corner-office [options]\n"
         "  --headless        run without a window, at a fixed 60 Hz frame step\n"
         "  --frames N        stop after N frames and exit\n"
         "  --seed N          fix the random generator so a run can be replayed\n"
         "  --scene NAME      start in the named scene instead of scene 0\n"
         "  --data-dir DIR    persistent data folder (default: $XDG_DATA_HOME/corner-office)\n"
         "  --assets DIR      asset folder (default: the assets/ beside the executable's checkout)\n"
         "  --screenshot FILE write a PNG of the last frame (of frame N with --frames N) and exit\n"
         "  --input-script FILE  timed key presses and releases (JSON) fed to the game as the keyboard's\n"
         "                    own, in game time, for scripted and replayable runs\n"
         "  --passive NAME    every player of a run starts with the passive card NAME as well\n"
         "  --custom-game NAME  play the saved company NAME (from the data folder's Startups)\n"
         "  --touch           the mouse acts as a finger\n"
         "  --autoplay        every hero plays itself; a summary of the run is printed at its end\n"
         "  --players N       1 or 2 local players (with --autoplay each hero gets its own bot)\n"
         "  --ads MODE        stand-in adverts: ready, none or fail\n"
         "  --debug-log       print debug-level log lines\n"
         "  --help            show this text\n";
}

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  for (size_t i = 0; i < args.size(); i++) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves `i` past it, so the loop doesn't read it as
    // an option. Its text is not examined: "--scene --headless" names a scene "--headless". `a`
    // stays bound to the option itself, so later messages can still quote it.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad option later in the line still fails instead of showing the
      // help.
      help = true;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--debug-log") {
      debugLog = true;
    } else if (a == "--frames") {
      long n;
      if (!value(v)) return false;
      // The frame counter and the screenshot's frame are ints.
      if (!ParseLong(v, 0, INT_MAX, n)) {
        error = "--frames needs a whole number of frames from 0 to " + std::to_string(INT_MAX) + ", got '" + v + "'";
        return false;
      }
      frames = static_cast<int>(n);
    } else if (a == "--seed") {
      long n;
      if (!value(v)) return false;
      if (!ParseLong(v, INT_MIN, INT_MAX, n)) {
        error = "--seed needs a whole number, got '" + v + "'";
        return false;
      }
      seed = static_cast<int>(n);
    } else if (a == "--scene") {
      if (!value(v)) return false;
      // Not checked here, because scenes are registered only once the engine has started; main
      // looks the name up then.
      scene = v;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--data-dir needs a folder";
        return false;
      }
      dataDir = v;
    } else if (a == "--input-script") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--input-script needs a file";
        return false;
      }
      inputScript = v;
    } else if (a == "--passive") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--passive needs a card name";
        return false;
      }
      passive = v;
    } else if (a == "--custom-game") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--custom-game needs a company name";
        return false;
      }
      customGame = v;
    } else if (a == "--touch") {
      touch = true;
    } else if (a == "--autoplay") {
      autoplay = true;
    } else if (a == "--players") {
      long n;
      if (!value(v)) return false;
      // Leading zeros pass, so "02" means 2, while "0" and "3" are out of range.
      if (!ParseLong(v, 1, 2, n)) {
        error = "--players takes 1 or 2, got '" + v + "'";
        return false;
      }
      players = static_cast<int>(n);
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--screenshot needs a file name";
        return false;
      }
      screenshot = v;
    } else if (a == "--assets") {
      if (!value(v)) return false;
      assets = v;
    } else if (a == "--ads") {
      if (!value(v)) return false;
      if (v != "ready" && v != "none" && v != "fail") {
        error = "--ads takes ready, none or fail, got '" + v + "'";
        return false;
      }
      ads = v;
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return false;
    }
  }
  // The exclusions wait until the loop is done because the two options may come in either order.
  if (customGame && scene) {
    error = "--custom-game starts its own scene; it can't be combined with --scene";
    return false;
  }
  if (screenshot && headless) {
    error = "--screenshot needs a window; it can't be combined with --headless";
    return false;
  }
  return true;
}
