#!/bin/sh
# check_layering.sh ROOT GRAPH
# Fails when the project's link graph has a circle, or when a file of a library or program includes a header of a
# library that it does not link, directly or through others. GRAPH is the file CMake writes at generation
# (layering.txt in the build folder): one line per target, "name<TAB>type<TAB>source folder<TAB>direct link
# libraries<TAB>sources", lists separated by ';'. A header belongs to the library whose source folder holds it most
# closely; headers of no library (the tests' harnesses, the system's) are not checked, nor are the tests and the
# benchmarks themselves.
root=${1:?usage: check_layering.sh ROOT GRAPH}
graph=${2:?usage: check_layering.sh ROOT GRAPH}
cd "$root" || exit 2
[ -r "$graph" ] || { echo "no link graph at $graph" >&2; exit 2; }
files=$(mktemp) || exit 2
trap 'rm -f "$files"' EXIT
find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort >"$files"
awk -v root="$(pwd)" -v graph="$graph" -v filelist="$files" '
function rel(path) {
  if (substr(path, 1, length(root) + 1) == root "/") return substr(path, length(root) + 2)
  if (path == root) return ""
  return path
}
function dirname(path,   i) {
  i = match(path, /\/[^\/]*$/)
  return i ? substr(path, 1, i - 1) : ""
}
function unwrap(item) {
  sub(/^\$<LINK_ONLY:/, "", item)
  sub(/>$/, "", item)
  return item
}
function checked(t) { return dir[t] != "tests" && dir[t] !~ /^tests\// && dir[t] != "bench" && dir[t] !~ /^bench\// }
function cycle(n,   i, m, k, path) {
  color[n] = 1
  stack[++depth] = n
  for (i = 1; i <= nedges[n]; i++) {
    m = edge[n, i]
    if (color[m] == 1) {
      path = m
      for (k = depth; k >= 1 && stack[k] != m; k--) path = stack[k] " -> " path
      print "link circle: " m " -> " path
      failed = 1
    } else if (!color[m]) {
      cycle(m)
    }
  }
  depth--
  color[n] = 2
}
function reach(from, n,   i, m) {
  for (i = 1; i <= nedges[n]; i++) {
    m = edge[n, i]
    if (!((from, m) in links)) {
      links[from, m] = 1
      reach(from, m)
    }
  }
}
function owner(path,   d, t, best, bestlen) {
  d = dirname(path)
  best = ""
  bestlen = -1
  for (t in dir) {
    if (type[t] != "STATIC_LIBRARY" || !checked(t)) continue
    if ((d == dir[t] || substr(d, 1, length(dir[t]) + 1) == dir[t] "/") && length(dir[t]) > bestlen) {
      best = t
      bestlen = length(dir[t])
    }
  }
  return best
}
function check(file, t,   line, inc, quoted, target, o) {
  while ((getline line < file) > 0) {
    if (line !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
    inc = line
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", inc)
    quoted = substr(inc, 1, 1) == "\""
    inc = substr(inc, 2)
    sub(quoted ? "\".*$" : ">.*$", "", inc)
    # A header in angle brackets is looked for from the root only, as the include path has it.
    if (inc in exists) target = inc
    else if (quoted && (dirname(file) "/" inc) in exists) target = dirname(file) "/" inc
    else continue
    o = owner(target)
    if (o == "" || o == t || ((t, o) in links)) continue
    print file ": includes \"" inc "\" of " o ", which " t " does not link"
    failed = 1
  }
  close(file)
}
BEGIN {
  FS = "\t"
  while ((getline line < filelist) > 0) exists[line] = 1
  close(filelist)
  while ((getline line < graph) > 0) {
    split(line, field, "\t")
    t = field[1]
    type[t] = field[2]
    dir[t] = rel(field[3])
    linklist[t] = field[4]
    sources[t] = field[5]
  }
  for (t in type) {
    nedges[t] = 0
    n = split(linklist[t], item, ";")
    for (i = 1; i <= n; i++) {
      m = unwrap(item[i])
      if ((m in type) && m != t) edge[t, ++nedges[t]] = m
    }
  }
  for (t in type) if (!color[t]) cycle(t)
  for (t in type) reach(t, t)
  for (t in type) {
    if (!checked(t) || (type[t] != "STATIC_LIBRARY" && type[t] != "EXECUTABLE")) continue
    n = split(sources[t], item, ";")
    for (i = 1; i <= n; i++) {
      file = item[i] ~ /^\// ? rel(item[i]) : (dir[t] == "" ? item[i] : dir[t] "/" item[i])
      if (file in exists) check(file, t)
    }
  }
  while ((getline file < filelist) > 0) {
    if (file !~ /\.h$/) continue
    t = owner(file)
    if (t != "") check(file, t)
  }
  exit failed
}'
