#!/bin/sh
# The layering check on a small project of three libraries, top -> mid -> low: what it lets through and what it
# reports, with the file and the include or the circle.
check="$(cd "$(dirname "$0")" && pwd)/check_layering.sh"
dir=$(mktemp -d) || exit 2
trap 'rm -rf "$dir"' EXIT
failed=0

# case_ NAME LOW_LINKS LOW_CPP_INCLUDE LOW_H_INCLUDE EXPECTED_OUTPUT (a pattern)
case_() {
  rm -rf "$dir/src" && mkdir -p "$dir/src/low" "$dir/src/mid" "$dir/src/top"
  printf '#pragma once\n%s\n' "$4" >"$dir/src/low/Low.h"
  printf '#include "low/Low.h"\n%s\n#include <vector>\n' "$3" >"$dir/src/low/Low.cpp"
  printf '#pragma once\n#include "low/Low.h"\n#include "Local.h"\n' >"$dir/src/mid/Mid.h"
  printf '#include "top/Top.h"\n#include "low/Low.h"\n' >"$dir/src/top/Top.cpp"
  printf '#pragma once\n' >"$dir/src/top/Top.h"
  s="$dir/src"
  printf 'low\tSTATIC_LIBRARY\t%s/low\t%s\t%s/low/Low.cpp\n' "$s" "$2" "$s" >"$dir/graph"
  printf 'mid\tSTATIC_LIBRARY\t%s/mid\tlow;ov_warnings\t\n' "$s" >>"$dir/graph"
  printf 'top\tSTATIC_LIBRARY\t%s/top\tmid;$<LINK_ONLY:PkgConfig::X>\tTop.cpp\n' "$s" >>"$dir/graph"
  printf 'ov_warnings\tINTERFACE_LIBRARY\t%s\t\t\n' "$s" >>"$dir/graph"
  output=$(sh "$check" "$s" "$dir/graph")
  status=$?
  matches=false
  # shellcheck disable=SC2254
  case "$output" in $5) matches=true ;; esac
  if ! $matches || { [ -z "$5" ] && [ $status -ne 0 ]; } || { [ -n "$5" ] && [ $status -eq 0 ]; }; then
    printf '%s: status %s, output:\n%s\nexpected:\n%s\n' "$1" "$status" "$output" "$5"
    failed=1
  fi
}

case_ "downward and transitive includes pass" "" "" "" ""
case_ "an upward include in a source" "" '#include "mid/Mid.h"' "" \
  'low/Low.cpp: includes "mid/Mid.h" of mid, which low does not link'
case_ "an upward include in a header" "" "" '#include "top/Top.h"' \
  'low/Low.h: includes "top/Top.h" of top, which low does not link'
case_ "an upward include in angle brackets" "" '#include <mid/Mid.h>' '#include <top/Top.h>' \
  'low/Low.cpp: includes "mid/Mid.h" of mid, which low does not link*low/Low.h: includes "top/Top.h" of top*'
case_ "a link circle" "top" "" "" 'link circle: *'
exit $failed
