# Shared by scripts/test and scripts/soak (sourced, not run): the display and template Wine
# prefix that the Wine layers run with, and the two layers themselves.
#
# The caller sets root (the source tree), scratch (a folder removed at the end) and jobs.

# shellcheck source=cmake/wine-env.sh
source "$root/cmake/wine-env.sh"

# A developer machine with ccache reuses its objects between builds and work trees.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# At the end of a run: drops the prefixes that are still there (the run was interrupted),
# so that no Wine server outlives the template they were copied from, then removes the
# run's own template with what Wine's servers left in /tmp (a template that
# KSV2_WINE_TEMPLATE named is kept).
wine_layers_end() {
    local prefix
    [ -n "${KSV2_WINE_TEMPLATE:-}" ] || return 0
    for prefix in "$KSV2_WINE_TEMPLATE".run-*; do
        [ -d "$prefix" ] && bash "$root/cmake/wine-prefix" drop "$prefix"
    done
    if [ "$KSV2_WINE_TEMPLATE" = "$scratch/wine-template" ]; then
        bash "$root/cmake/wine-prefix" remove-template
    fi
    return 0
}

# Whether Wine's programs will start with the fixed address layout; where the machine
# refuses it, says so once, at the start of the run (cmake/wine-env.sh).
wine_layers_layout() {
    wine_layout_probe
    wine_layout_note
}

# The two builds the Wine layers run: the Windows build and the host build under ASan +
# UBSan (which holds the end-to-end tests), warnings as errors.
wine_layers_build() {
    echo "== Windows build (mingw-w64)"
    cmake -S "$root" -B "$root/build/win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DKSV2_WERROR=ON "${launcher[@]}" >/dev/null
    cmake --build "$root/build/win32" -j"$jobs"
    echo "== host build, ASan + UBSan"
    cmake -S "$root" -B "$root/build/host-asan" -DCMAKE_BUILD_TYPE=Debug \
        -DKSV2_SANITIZE=address,undefined -DKSV2_WERROR=ON \
        -DKSV2_WIN32_BIN_DIR="$root/build/win32/bin" "${launcher[@]}" >/dev/null
    cmake --build "$root/build/host-asan" -j"$jobs"
}

# The display the template prefix is made on: a prefix's first start must already see one,
# or Wine comes up without a desktop and no window can be made later. Sets xvfb_pid. (The
# tests themselves run each program on a display of its own: see wine_layers_run.)
wine_layers_display() {
    xvfb_pid=""
    [ -n "${DISPLAY:-}" ] && return 0
    wine_start_xvfb 140 199 && return 0
    echo "no free X display number from :140 to :199" >&2
    return 1
}

# The template Wine prefix that every test program's prefix is copied from, made in the
# background (beside the builds). Sets template_pid; wine_layers_template_wait waits for it.
wine_layers_template() {
    export KSV2_WINE_TEMPLATE="${KSV2_WINE_TEMPLATE:-$scratch/wine-template}"
    (wine_test_locale && exec bash "$root/cmake/wine-prefix" template) \
        >"$scratch/wine-template.log" 2>&1 &
    template_pid=$!
}

wine_layers_template_wait() {
    [ -z "${template_pid:-}" ] && return 0
    local ok=0
    wait "$template_pid" || ok=1
    template_pid=""
    [ "$ok" -eq 0 ] || cat "$scratch/wine-template.log" >&2
    return $ok
}

# The Windows test programs (build/win32) and the end-to-end tests (host build, label wine),
# with $1 jobs each; their ctest output goes to the terminal and, with $2, to files
# $2-win32.log and $2-e2e.log. False when a test failed. Every test program runs without
# DISPLAY, so that it gets an Xvfb display of its own (cmake/wine-run, the end-to-end
# harness): programs side by side on one display would move each other's pointer and take
# each other's keyboard focus. Each start of a Windows program made again after it died in
# Wine's loader is a line of the file $wine_restarts ($2-restarts.log, else in the scratch
# folder).
wine_layers_run() {
    local wine_jobs="$1" save="${2:-}" status=0
    wine_restarts="${save:-$scratch/wine}-restarts.log"
    : >"$wine_restarts"
    export KSV2_WINE_RESTART_LOG="$wine_restarts"
    echo "== Windows tests under Wine"
    (cd "$root/build/win32" && env -u DISPLAY ctest --output-on-failure -j"$wine_jobs") |
        tee ${save:+"$save-win32.log"} || status=1
    echo "== end-to-end tests under Wine"
    (cd "$root/build/host-asan" && env -u DISPLAY ctest --output-on-failure -j"$wine_jobs" \
        -L wine) | tee ${save:+"$save-e2e.log"} || status=1
    return $status
}

# The number of starts made again in the last wine_layers_run.
wine_layers_restarts() {
    wc -l <"$wine_restarts" | tr -d ' '
}
