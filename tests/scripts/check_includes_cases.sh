#!/usr/bin/env bash
# scripts/check-includes on planted files: each case writes one source file with one include into an
# empty folder (no git work tree, so every file there is checked) and expects the check to pass (0)
# or fail (1).
#   check_includes_cases.sh CHECK_INCLUDES
set -u
check=$1
failed=0
# expected  file                                include
cases=(
  "0 core/Good.cpp                              mathlib/Random.h"
  "0 character/Good.cpp                         flow/PlayerManager.h"
  "0 app/Main.cpp                               character/Unit.h"
  "0 engine/Engine.cpp                          engine/ui/Canvas.h"
  "0 engine/render/Good.cpp                     engine/scene/GameObject.h"
  "0 engine/physics/Cloth.cpp                   engine/render/Mesh.h"
  "0 tests/core/AnyTest.cpp                     app/Options.h"
  "0 bench/AnyBench.cpp                         engine/physics/detail/PhysicsWorld.h"
  "1 engine/scene/Bad.cpp                       mathlib/Random.h"
  "1 mathlib/Bad.h                              core/singletons/Singleton.h"
  "1 core/Bad.cpp                               sound/SoundBank.h"
  "1 sound/Bad.cpp                              character/Unit.h"
  "1 progression/Bad.cpp                        app/Options.h"
  "1 engine/physics/Joint.cpp                   engine/render/Mesh.h"
  "1 engine/base/Bad.cpp                        engine/scene/GameObject.h"
  "1 character/Bad.cpp                          engine/physics/detail/PhysicsWorld.h"
  "1 core/Bad.cpp                               btBulletDynamicsCommon.h"
)
for row in "${cases[@]}"; do
  read -r expected file include <<<"$row"
  tree=$(mktemp -d)
  mkdir -p "$tree/$(dirname "$file")"
  printf '#pragma once\n#include <vector>\n#include "%s"\n' "$include" >"$tree/$file"
  "$check" "$tree" >/dev/null 2>"$tree.err"
  got=$?
  if [[ $got != "$expected" ]]; then
    echo "FAIL: $file including $include: exit $got, expected $expected" >&2
    cat "$tree.err" >&2
    failed=1
  elif [[ $expected == 1 ]] && ! grep -q "$file:3:" "$tree.err"; then
    echo "FAIL: $file including $include: the report does not name the line" >&2
    cat "$tree.err" >&2
    failed=1
  fi
  rm -rf "$tree" "$tree.err"
done
exit $failed
