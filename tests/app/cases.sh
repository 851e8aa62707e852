#!/bin/sh
# The executable's command line, run as a player would: one case per call.
#   cases.sh CASE GAME ASSETS LIT_OBJECT_CHECK
set -u
case_name=$1 game=$2 assets=$3 lit_check=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

case $case_name in
  headless_frames) "$game" --headless --frames 120 --seed 1 ;;
  help) "$game" --help | grep -q -- "--headless" ;;
  bad_option_exits_2) "$game" --no-such-option; test $? -eq 2 ;;
  bad_number_exits_2) "$game" --frames ten; test $? -eq 2 ;;
  bad_ads_mode_exits_2) "$game" --ads maybe; test $? -eq 2 ;;
  data_dir_is_used) "$game" --headless --frames 2 --data-dir "$tmp/sub" && test -d "$tmp/sub" ;;
  missing_assets_folder_exits_2) "$game" --headless --frames 1 --assets /nonexistent/folder; test $? -eq 2 ;;
  # A malformed data file is reported by name and the game still runs to the end.
  broken_asset_is_reported_and_the_game_starts)
    cp -r "$assets"/. "$tmp" && mkdir -p "$tmp/Data" && echo '{ broken' > "$tmp/Data/Broken.json" &&
      out=$("$game" --headless --frames 5 --assets "$tmp" 2>&1) && echo "$out" | grep -q 'Data/Broken.json' ;;
  # A store file that is not a database is reported once, kept aside under a new name, and the game
  # runs on a fresh store.
  corrupt_prefs_store_is_set_aside_and_the_game_starts)
    echo 'garbage, not a database' > "$tmp/prefs.sqlite" && cp "$tmp/prefs.sqlite" "$tmp/original" &&
      out=$("$game" --headless --frames 5 --data-dir "$tmp" 2>&1) && cmp "$tmp/original" "$tmp/prefs.sqlite.bad-1" &&
      test "$(echo "$out" | grep -c 'is not a valid store')" -eq 1 && head -c 15 "$tmp/prefs.sqlite" | grep -q 'SQLite format 3' ;;
  # The boot scene drawn offscreen and written as a PNG, showing its lit red desk.
  screenshot_of_the_boot_scene)
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --screenshot "$tmp/boot.png" --frames 3 && "$lit_check" "$tmp/boot.png" ;;
  screenshot_with_headless_exits_2) "$game" --headless --screenshot x.png; test $? -eq 2 ;;
  # With every library linked, the shipped assets load without a single error line.
  shipped_assets_load_cleanly)
    out=$(SDL_AUDIODRIVER=dummy "$game" --headless --frames 3 2>&1) && ! echo "$out" | grep -i 'error' ;;
  # A machine without a sound card: the windowed game starts, says it mixes to memory and exits 0,
  # both when SDL has no such audio driver and when the driver finds no device to open.
  starts_without_a_sound_card_no_driver)
    out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver "$game" --frames 5 2>&1) && echo "$out" | grep -q 'mixing to memory' ;;
  starts_without_a_sound_card_no_device)
    out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=/nonexistent/sound-device "$game" --frames 5 2>&1) &&
      echo "$out" | grep -q 'mixing to memory' ;;
  *) echo "cases.sh: no case '$case_name'" >&2; exit 2 ;;
esac
