#!/usr/bin/env bash
# Builds the game for a browser (WebAssembly through Debian's emscripten) and
# serves it on 127.0.0.1 at a port it prints.
#
#   bash scripts/web.sh               install, build, serve (Ctrl-C stops)
#   bash scripts/web.sh --build-only  install and build; print the site's folder
#   bash scripts/web.sh --port N      serve on port N (default: a free one)
#   bash scripts/web.sh --test        build, then play the browser tests in
#                                     headless Chromium (tests/web/browser)
#   bash scripts/web.sh --bench       build, then print the figures of the web
#                                     section of docs/PERFORMANCE.md
#
# Debian's emscripten cannot fetch its own ports (SDL2, zlib, ...), so the
# libraries come from Debian's source packages, built once with emcmake into a
# cache outside the source tree, keyed by their versions, the compiler's and
# this recipe's; a rerun reuses it. See docs/WEB.md.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

build_only=0
run_tests=0
run_bench=0
port=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --test) run_tests=1 ;;
    --bench) run_bench=1 ;;
    --port) port="$2"; shift ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# Bump when a flag below changes what a cached library holds.
recipe=3
# Without threads by default, so that any static host can serve the page: the
# picture writes, the store's checkpoints and the art painting run on the main
# loop. FIZZMUG_WEB_THREADS=1 builds with WebAssembly threads, which a browser
# gives only to a page served cross-origin isolated (serve.py then sends the
# headers).
threads=${FIZZMUG_WEB_THREADS:-0}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
say() { echo "web.sh: $*" >&2; }

# --- packages ---------------------------------------------------------------
packages=(emscripten node-acorn tcl dpkg-dev cmake make python3 nlohmann-json3-dev libstb-dev fonts-dejavu-core
          chromium ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
apt_updated=0
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  apt_updated=1
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Emscripten's JavaScript optimiser loads acorn; a Node.js that is not
# Debian's own does not look in Debian's module folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- source packages --------------------------------------------------------
src_packages=(libsdl2 box2d libpng1.6 zlib sqlite3)

has_deb_src() { [ -n "$(apt-cache showsrc zlib 2>/dev/null | head -1)" ]; }

# Writes deb-src twins of this machine's own Debian entries, so that no host
# name is kept in the project: the addresses come from the sources at run time.
add_deb_src() {
  local codename out
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  out=/etc/apt/sources.list.d/fizzmug-deb-src.sources
  local tmp
  tmp=$(mktemp)
  shopt -s nullglob
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$out" ] && continue
    # One stanza per paragraph; keep those that are plain deb entries for this release.
    awk -v codename="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[ \t]*deb([ \t]|\n|$)/ && (codename == "" || $0 ~ ("Suites:[^\n]*" codename)) {
        sub(/Types:[ \t]*deb/, "Types: deb-src"); print }' "$f" >>"$tmp"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && [ "$f" != "${out%.sources}.list" ] || continue
    grep -E "^deb[[:space:]]" "$f" | grep -E "[[:space:]]${codename}(-[a-z]+)?([[:space:]]|$)" |
      sed -E 's/^deb([[:space:]])/deb-src\1/' >>"$tmp.list" || true
  done
  shopt -u nullglob
  [ -s "$tmp.list" ] && $SUDO cp "$tmp.list" /etc/apt/sources.list.d/fizzmug-deb-src.list
  [ -s "$tmp" ] && $SUDO cp "$tmp" "$out"
  rm -f "$tmp" "$tmp.list"
  $SUDO apt-get update -qq
}

source_version() {  # the newest version of a source package apt knows
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -1
}

cache="${XDG_CACHE_HOME:-$HOME/.cache}/fizzmug-web"
if ! has_deb_src; then
  say "adding deb-src entries derived from this machine's apt sources"
  add_deb_src
elif [ $apt_updated -eq 0 ] && [ -z "$(source_version libsdl2)" ]; then
  $SUDO apt-get update -qq
fi
key="recipe$recipe-threads$threads-emcc$(emcc -dumpversion 2>/dev/null)"
for p in "${src_packages[@]}"; do
  v=$(source_version "$p")
  [ -n "$v" ] || { say "apt knows no source package $p (deb-src missing?)"; exit 1; }
  key="$key-$p$v"
done
key_hash=$(echo "$key" | sha256sum | cut -c1-16)
prefix="$cache/deps-$key_hash"

thread_flags=""
[ "$threads" = 1 ] && thread_flags="-pthread"
export CFLAGS="-O2 $thread_flags"
export CXXFLAGS="-O2 $thread_flags"

build_deps() {
  local work="$cache/work-$key_hash"
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  say "building the libraries into $prefix (once; a few minutes)"
  (cd "$work" && apt-get source -qq "${src_packages[@]}" >/dev/null 2>"$work/source.log") ||
    { cat "$work/source.log" >&2; exit 1; }
  local emcm=(emcmake cmake -Wno-dev -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
              -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix")

  local d
  d=$(ls -d "$work"/zlib-*/ | head -1)
  (cd "$d" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
     emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null)

  d=$(ls -d "$work"/libpng1.6-*/ | head -1)
  "${emcm[@]}" -S "$d" -B "$work/png-build" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" >/dev/null
  cmake --build "$work/png-build" -j"$jobs" >/dev/null && cmake --install "$work/png-build" >/dev/null

  d=$(ls -d "$work"/box2d-*/ | head -1)
  "${emcm[@]}" -S "$d" -B "$work/box2d-build" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF >/dev/null
  cmake --build "$work/box2d-build" -j"$jobs" >/dev/null && cmake --install "$work/box2d-build" >/dev/null

  d=$(ls -d "$work"/libsdl2-*/ | head -1)
  "${emcm[@]}" -S "$d" -B "$work/sdl-build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=$([ "$threads" = 1 ] && echo ON || echo OFF) >/dev/null
  cmake --build "$work/sdl-build" -j"$jobs" >/dev/null && cmake --install "$work/sdl-build" >/dev/null

  # SQLite's one-file form is generated by its tcl scripts, on the host.
  d=$(ls -d "$work"/sqlite3-*/ | head -1)
  mkdir -p "$work/sqlite-host"
  (cd "$work/sqlite-host" && "$d/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
  local sqlite_threadsafe=0
  [ "$threads" = 1 ] && sqlite_threadsafe=1
  emcc $CFLAGS -DSQLITE_THREADSAFE=$sqlite_threadsafe -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    -c "$work/sqlite-host/sqlite3.c" -o "$work/sqlite-host/sqlite3.o"
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite-host/sqlite3.o"
  cp "$work/sqlite-host/sqlite3.h" "$work/sqlite-host/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$work/sqlite-host/sqlite3.h" "$prefix/include/"

  # Header-only libraries: Debian's own copies, beside the built ones so that
  # no host include folder is on the web build's path.
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/share/cmake" "$prefix/include/stb"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  cp /usr/include/stb/stb_truetype.h "$prefix/include/stb/"

  echo "$key" >"$prefix/KEY"
  rm -rf "$work"
}

if [ ! -f "$prefix/KEY" ]; then
  build_deps
fi

# --- the game ---------------------------------------------------------------
out="$root/build/web"
[ "$threads" = 1 ] && out="$root/build/web-threads"
out=${FIZZMUG_WEB_BUILD_DIR:-$out}
# The compiler's results are kept beside the libraries, by content: a fresh
# clone (CI) recompiles only what changed since the cache last saw it.
export CCACHE_DIR="$cache/ccache" CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-2G} CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DFIZZMUG_BUILD_TESTS=OFF \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DFIZZMUG_BUILD_BENCH=OFF -DFIZZMUG_WEB_DEPS="$prefix" -DFIZZMUG_WEB_THREADS="$threads" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null 2>&1 ||
  { say "configuring the web build failed: see $out/CMakeFiles/CMakeError.log"; exit 1; }
cmake --build "$out" -j"$jobs" --target fizzmug_web_site >&2  # stdout: only the folder
site="$out/site"

if [ $run_tests -eq 1 ] || [ $run_bench -eq 1 ]; then
  # The tests' own copy of the site, with the scripts beside the page: the
  # desktop's end-to-end scripts and the browser's own.
  test_site="$out/test-site"
  rm -rf "$test_site"
  cp -r "$site" "$test_site"
  for f in "$root"/tests/e2e/scripts/*.txt "$root"/data/autoplay/launch_to_home_and_a_drink.txt \
           "$root"/data/autoplay/whole_drink.txt; do
    name=$(basename "${f%.txt}")
    cp "$f" "$test_site/$name.fizz"
    # The same script ending in a dump of the state it leaves, played in the
    # browser and by the desktop game to compare the two (desktop_scripts).
    { cat "$f"; printf '\ndump final_state.json\n'; } >"$test_site/final_$name.fizz"
  done
  # The desktop's broken scripts: the same exit and message in the browser.
  for f in "$root"/tests/e2e/bad/*.txt; do cp "$f" "$test_site/bad_$(basename "${f%.txt}").fizz"; done
  cp "$root"/tests/web/scripts/*.fizz "$test_site/"
  # Playwright drives Debian's Chromium; it is kept with the libraries.
  node_dir="$cache/node"
  want=$(node -p "require('$root/tests/web/browser/package.json').dependencies['playwright-core']")
  have=$(node -p "try { require('$node_dir/node_modules/playwright-core/package.json').version } catch { '' }")
  if [ "$want" != "$have" ]; then
    mkdir -p "$node_dir"
    cp "$root/tests/web/browser/package.json" "$node_dir/"
    (cd "$node_dir" && npm install --no-audit --no-fund --silent >/dev/null)
  fi
  if [ $run_tests -eq 1 ]; then
    # The desktop game of the same tree, for the scripts played on both.
    desktop_game=${FIZZMUG_DESKTOP_GAME:-$root/build/ci/app/fizzmug}
    NODE_PATH="$node_dir/node_modules" FIZZMUG_WEB_SITE="$test_site" FIZZMUG_WEB_ISOLATE="$threads" \
      FIZZMUG_DESKTOP_GAME="$desktop_game" exec node --test "$root"/tests/web/browser/*.test.cjs
  fi
  # The figures of docs/PERFORMANCE.md's web section: the physics step as
  # WebAssembly under Node.js and natively, the same program on both sides,
  # then the page's own figures in Chromium.
  cmake --build "$out" -j"$jobs" --target fizzmug_physics_step >&2
  native="$root/build/ci"
  [ -d "$native" ] || cmake --preset ci >/dev/null
  cmake --build "$native" -j"$jobs" --target web_physics_step >&2
  # This emscripten's runtime takes Node.js's fetch for a browser's.
  echo "physics step, WebAssembly: $(node --no-experimental-fetch "$out/web/fizzmug_physics_step.js")"
  echo "physics step, native:      $("$native/tests/web/web_physics_step")"
  NODE_PATH="$node_dir/node_modules" FIZZMUG_WEB_SITE="$test_site" exec node "$root/web/bench/page_figures.cjs"
fi
if [ $build_only -eq 1 ]; then
  echo "$site"
  exit 0
fi
isolation=()
[ "$threads" = 1 ] || isolation=(--no-isolation)
exec python3 "$root/web/serve.py" --folder "$site" --port "$port" "${isolation[@]}"
