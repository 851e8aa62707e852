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
  # Frame counts the game cannot run are refused in one line that quotes the number as typed.
  frames_past_the_frame_counter_exit_2)
    out=$("$game" --headless --frames 2147483648 2>&1); test $? -eq 2 && test "$(echo "$out" | wc -l)" -eq 1 &&
      echo "$out" | grep -q "'2147483648'" ;;
  screenshot_frames_past_the_frame_counter_exit_2)
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --screenshot "$tmp/x.png" --frames 4294967297; test $? -eq 2 ;;
  signed_or_spaced_frames_exit_2)
    "$game" --headless --frames +5; test $? -eq 2 || exit 1; "$game" --headless --frames ' 5'; test $? -eq 2 ;;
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
  # A folder where the store file should be is set aside the same way.
  prefs_store_folder_is_set_aside_and_the_game_starts)
    mkdir "$tmp/prefs.sqlite" && out=$("$game" --headless --frames 5 --data-dir "$tmp" 2>&1) &&
      test -d "$tmp/prefs.sqlite.bad-1" && head -c 15 "$tmp/prefs.sqlite" | grep -q 'SQLite format 3' ;;
  # A closed terminal ends the game in order, as SIGTERM does: exit 0 and the store closed (no journal
  # left beside it). The store's file shows that start-up, and the signal handlers, are in place.
  sighup_shuts_down_in_order)
    "$game" --headless --data-dir "$tmp" & pid=$!
    i=0; while [ ! -e "$tmp/prefs.sqlite" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
    kill -HUP $pid; wait $pid; test $? -eq 0 && test ! -e "$tmp/prefs.sqlite-wal" ;;
  # Scene 0 drawn offscreen while it loads the menu: its loading screen, without an error line.
  screenshot_of_the_boot_scene)
    out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --screenshot "$tmp/boot.png" --frames 3 2>&1) &&
      test -s "$tmp/boot.png" && ! echo "$out" | grep -i 'error' ;;
  # The menu drawn offscreen and written as a PNG, showing the lobby's lit red reception desk.
  screenshot_of_the_menu_scene)
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --scene Menu --screenshot "$tmp/menu.png" --frames 3 && "$lit_check" "$tmp/menu.png" ;;
  # From scene 0 a press of Space in the menu walks the hero into the elevator and the run loads.
  boot_to_run_with_a_key_press)
    printf '[{"time": 1.0, "key": "Space", "down": true}, {"time": 1.1, "key": "Space", "down": false}]' > "$tmp/s.json" &&
      out=$("$game" --headless --frames 420 --seed 1 --debug-log --input-script "$tmp/s.json" 2>&1) &&
      echo "$out" | grep -q 'loader: Run loaded' ;;
  screenshot_with_headless_exits_2) "$game" --headless --screenshot x.png; test $? -eq 2 ;;
  # The interface's demonstration scene drawn offscreen without an error line; the picture is kept
  # in CO_SCREENSHOT_DIR (the build folder's screenshots/) to be looked at.
  screenshot_of_the_interface_test_scene)
    dir=${CO_SCREENSHOT_DIR:-$tmp} && mkdir -p "$dir" &&
      out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --scene InterfaceTest --screenshot "$dir/InterfaceTest.png" --frames 3 2>&1) &&
      test -s "$dir/InterfaceTest.png" && ! echo "$out" | grep -i 'error' ;;
  # With every library linked, the shipped assets load without a single error line.
  shipped_assets_load_cleanly)
    out=$(SDL_AUDIODRIVER=dummy "$game" --headless --frames 3 2>&1) && ! echo "$out" | grep -i 'error' ;;
  # A machine without a sound card: the windowed game starts, says it mixes to memory and exits 0,
  # both when SDL has no such audio driver and when the driver finds no device to open.
  starts_without_a_sound_card_no_driver)
    out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver "$game" --frames 5 2>&1) && echo "$out" | grep -q 'mixing to memory' ;;
  starts_without_a_sound_card_no_device)
    out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=/nonexistent/sound-device "$game" --frames 5 2>&1) &&
      echo "$out" | grep -q 'mixing to memory' && ! echo "$out" | grep -q 'ALSA lib' ;;
  # Scripted input: a good script drives a run to its end, and a run with a seed replays to the same
  # picture; a bad script is refused with one line naming the file and the position, exit 2, before
  # anything starts.
  # A self-playing run in the Sandbox says at its end what it did and how long its frames took.
  autoplay_prints_a_summary)
    out=$("$game" --headless --autoplay --scene Sandbox --frames 600 --seed 3 --data-dir "$tmp") &&
      echo "$out" | grep -q '^autoplay: levels .* kills [0-9]*, deaths' &&
      echo "$out" | grep -q '^autoplay: frames 600, frame time median .* ms, 99th percentile .* ms' ;;
  # The same seed plays the same fight: what the run did (not its timings) is the same twice.
  autoplay_replays_exactly)
    a=$("$game" --headless --autoplay --scene Sandbox --frames 900 --seed 5 --data-dir "$tmp/a" | grep '^autoplay: levels') &&
      b=$("$game" --headless --autoplay --scene Sandbox --frames 900 --seed 5 --data-dir "$tmp/b" | grep '^autoplay: levels') &&
      test -n "$a" && test "$a" = "$b" ;;
  # From scene 0 with adverts that never load: the seeded run's hero dies, the bot asks for the
  # revive, the failed advert brings the final panel, and play again starts a new run that plays on.
  autoplay_plays_the_death_road_with_failing_adverts)
    "$game" --headless --autoplay --seed 15 --frames 8500 --ads fail --debug-log --data-dir "$tmp" > "$tmp/log" &&
      grep -q '^analytics: RevivalHero' "$tmp/log" &&
      awk '/^screens: revive offer/ && s == 0 {s = 1} /^screens: final panel/ && s == 1 {s = 2}
           /^analytics: PlayAgain/ && s == 2 {s = 3} /^loader: Run loaded/ && s == 3 {s = 4}
           /^experience / && s == 4 {s = 5} END {exit s != 5}' "$tmp/log" ;;
  input_script_runs)
    printf '[{"time": 0.1, "key": "D", "down": true}, {"time": 0.5, "key": "D", "down": false}, {"time": 0.6, "key": "W", "down": true}]' > "$tmp/s.json" &&
      "$game" --headless --frames 60 --seed 1 --scene Sandbox --input-script "$tmp/s.json" ;;
  # Each run from the same (empty) saved state: the first run's hits and kills are saved.
  input_script_replays_exactly)
    printf '[{"time": 0.3, "key": "D", "down": true}, {"time": 1.2, "key": "D", "down": false}, {"time": 1.3, "key": "W", "down": true}, {"time": 1.45, "key": "W", "down": false}]' > "$tmp/s.json" &&
      for i in 1 2; do
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --scene Sandbox --seed 3 --input-script "$tmp/s.json" --data-dir "$tmp/d$i" --screenshot "$tmp/$i.png" --frames 100 || exit 1
      done && cmp "$tmp/1.png" "$tmp/2.png" ;;
  # The same seeded frame taken 20 times while busy loops keep the cores loaded comes out byte for
  # byte the same: the read-back waits for the whole frame, and the game's own screenshot run draws
  # on one thread (LP_NUM_THREADS is left to the game here).
  screenshot_is_the_same_under_load)
    unset LP_NUM_THREADS
    busy=""
    trap 'kill $busy 2>/dev/null; rm -rf "$tmp"' EXIT
    for i in $(seq "$(nproc)"); do (while :; do :; done) & busy="$busy $!"; done
    for i in $(seq 20); do
      SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --seed 5 --screenshot "$tmp/$i.png" --frames 3 >/dev/null 2>&1 ||
        exit 1
      cmp "$tmp/1.png" "$tmp/$i.png" || exit 1
    done ;;
  # Escape on game time opens the pause menu and freezes it; the next one, on real time, still
  # arrives and resumes.
  input_script_realtime_entries_leave_the_pause_menu)
    printf '[{"time": 0.5, "key": "Escape", "down": true}, {"time": 0.6, "key": "Escape", "down": false, "realtime": true}, {"time": 1.5, "key": "Escape", "down": true, "realtime": true}, {"time": 1.6, "key": "Escape", "down": false, "realtime": true}]' > "$tmp/s.json" &&
      out=$("$game" --headless --frames 150 --seed 1 --scene Sandbox --data-dir "$tmp/d" --input-script "$tmp/s.json" 2>&1) &&
      test "$(echo "$out" | grep -c '^Cursor visible')" -eq 2 && echo "$out" | grep '^Cursor visible' | tail -1 | grep -q False ;;
  input_script_missing_file_exits_2) "$game" --headless --frames 1 --input-script /nonexistent/script.json; test $? -eq 2 ;;
  input_script_refused_*)
    case $case_name in
      *_syntax) text='[{"time": 0.5,
 "key": "D"' expected='bad.json:2:' ;;
      *_unknown_key) text='[{"time": 0.5, "key": "D", "down": true}, {"time": 1, "key": "Dee", "down": true}]'
        expected="at entry 2: no key named 'Dee'" ;;
      *_negative_time) text='[{"time": -1, "key": "D", "down": true}]' expected='at entry 1' ;;
      *_mouse_button) text='[{"time": 1, "key": "Mouse0", "down": true}]' expected="at entry 1: 'Mouse0' needs \"x\" and \"y\"" ;;
      *_joystick_button) text='[{"time": 1, "key": "JoystickButton0", "down": true}]' expected="at entry 1: 'JoystickButton0' is not a keyboard key" ;;
      *_not_a_list) text='{"time": 1}' expected='at the top' ;;
      *_missing_down) text='[{"time": 1, "key": "D"}]' expected='at entry 1' ;;
      *) echo "cases.sh: no case '$case_name'" >&2; exit 2 ;;
    esac
    printf '%s' "$text" > "$tmp/bad.json"
    out=$("$game" --headless --frames 1 --input-script "$tmp/bad.json" 2>&1)
    test $? -eq 2 && test "$(echo "$out" | wc -l)" -eq 1 && echo "$out" | grep -qF "$tmp/bad.json" &&
      echo "$out" | grep -qF "$expected" ;;
  *) echo "cases.sh: no case '$case_name'" >&2; exit 2 ;;
esac
