# How the project's scripts run Wine (sourced, not run; it only defines functions):
# cmake/wine-prefix, cmake/wine-run, scripts/demo and scripts/wine-layers.sh use it.

# Runs the calling script again with a fixed address layout (no randomisation, inherited by
# every program started from it), unless it already has one; call it with the script's own
# arguments, before anything else. Wine 8.0 places the shared user data at a fixed address
# that the randomly placed start of its loader's heap sometimes covers, and the program then
# dies at start with "failed to map the shared user data: c0000018" (now and then on a busy
# machine).
wine_fixed_layout() {
    if [ $((0x$(cat /proc/self/personality) & 0x40000)) -eq 0 ]; then
        exec setarch "$(uname -m)" -R "$0" "$@"
    fi
}

# Wine's messages: only its error channel, so that a log says why something failed without
# the noise of the others (unless WINEDEBUG says otherwise). No Mono and no Gecko installer.
# A crashing Wine program ends at once: the crash debugger is disabled (winedbg.exe=d),
# which would otherwise open its dialog on the test display and wait for nobody.
wine_defaults() {
    export WINEDEBUG="${WINEDEBUG:--all,err+all}"
    export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
    case ";$WINEDLLOVERRIDES;" in
    *";winedbg.exe=d;"*) ;;
    *) WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d" ;;
    esac
}

# Starts Xvfb (1280x1024) on the first free display number from $1 to $2 and exports
# DISPLAY; sets xvfb_pid (empty, and false, when none could be started). Xvfb makes the
# lock file itself and refuses a taken number, so of two scripts that pick one number at
# once one moves on: a number is ours when its socket is there and its lock holds our Xvfb's
# process id.
wine_start_xvfb() {
    local n
    xvfb_pid=""
    for n in $(seq "$1" "$2"); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -e "/tmp/.X11-unix/X$n" ] || ! kill -0 "$xvfb_pid" 2>/dev/null && break
            sleep 0.05
        done
        if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ] &&
            [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
            export DISPLAY=":$n"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    return 1
}
