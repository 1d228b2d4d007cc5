# How the project's scripts run Wine (sourced, not run; it only defines functions):
# cmake/wine-prefix, cmake/wine-run, scripts/demo, scripts/bench-link and
# scripts/wine-layers.sh use it.

# Runs COMMAND ARGS... in the environment Wine's programs get: the caller's, without
# TMPDIR. Debian 13's Wine (10.0) aborts at the start of every program ("free(): invalid
# pointer", exit code 134) whenever TMPDIR is set, whatever its value, so every start of
# wine, wineboot or wineserver (or of a stand-in for one, or of a program that starts one,
# such as timeout) goes through here. The rig's own temporary files still go where TMPDIR
# says. (Without TMPDIR, Wine's server keeps its socket under /tmp: see server_base in
# cmake/wine-prefix.)
#
#   wine_env COMMAND ARGS...
wine_env() {
    env -u TMPDIR "$@"
}

# The address layout Wine's programs start with. Wine 8.0 places its shared user data at a
# fixed address that the randomly placed start of its loader's heap sometimes covers, and
# the program then dies in the loader before it runs ("failed to map the shared user data:
# c0000018"). A fixed layout (no randomisation: setarch -R, the personality flag
# ADDR_NO_RANDOMIZE) avoids that, but not every machine allows it: a container's default
# seccomp profile refuses that personality call. wine_layout_probe finds out which: it sets
# wine_layout to "fixed" (already in force, or allowed) or "random", and then
# wine_layout_refused to what the refusal said.
wine_layout_probe() {
    local said
    wine_layout_refused=""
    if [ $((0x$(cat /proc/self/personality) & 0x40000)) -ne 0 ] ||
        said=$(setarch "$(uname -m)" -R true 2>&1); then
        wine_layout=fixed
    else
        wine_layout=random
        wine_layout_refused="${said:-setarch -R failed}"
    fi
}

# Runs the calling script again with a fixed address layout (inherited by every program
# started from it), unless it already has one or the machine refuses it; call it with the
# script's own arguments, before anything else. Sets wine_layout (wine_layout_probe).
wine_fixed_layout() {
    wine_layout_probe
    if [ "$wine_layout" = fixed ] && [ $((0x$(cat /proc/self/personality) & 0x40000)) -eq 0 ]; then
        exec setarch "$(uname -m)" -R "$0" "$@"
    fi
}

# Says once, on standard error, that Wine's programs start with a random layout, what it
# means and how to restore the fixed one; nothing where the layout is fixed or a script
# that started this one has said it already (KSV2_WINE_LAYOUT_NOTED).
wine_layout_note() {
    [ -n "${wine_layout:-}" ] || wine_layout_probe
    [ "$wine_layout" = random ] && [ -z "${KSV2_WINE_LAYOUT_NOTED:-}" ] || return 0
    cat >&2 <<EOT
note: this machine refuses the fixed address layout that Wine's programs start with:
    $wine_layout_refused
  (a container's default seccomp profile refuses the personality call with
  ADDR_NO_RANDOMIZE). They start with a random layout instead: now and then one dies in
  Wine's loader before it runs ("failed to map the shared user data"), and that start is
  made again. To restore the fixed layout, run the container with a seccomp profile that
  allows personality(0x40000), or unconfined (docker run --security-opt seccomp=unconfined).
EOT
    export KSV2_WINE_LAYOUT_NOTED=1
}

# The loader's line when a Wine program died in Wine's loader before it ran, read from its
# standard output ($1) and error ($2) files: the output empty, the line "failed to map the
# shared user data" among the errors, and no error line but Wine's own messages. False
# (and nothing printed) for anything else: only that fault, before the program printed
# anything, is the machine's and not the program's.
wine_loader_fault() {
    [ -s "$1" ] && return 1
    grep -qvE '^([0-9a-fA-F.]+:)*(err|fixme|warn|trace):|^wine: |^$' "$2" && return 1
    grep -m1 'failed to map the shared user data' "$2"
}

# The most starts wine_start makes of one program.
wine_starts=5

# Runs a Windows program: "wine ARGS..." (KSV2_WINE names another program to run in place
# of wine, for the tests of this rule) without TMPDIR (wine_env), its output and errors
# reaching the caller's as they come, and returns its exit code. A start that died in
# Wine's loader before the program ran (wine_loader_fault) is made again, up to wine_starts
# starts in all; each restart is said on standard error with the line that caused it and
# added to the file KSV2_WINE_RESTART_LOG names (when set). Each start's output and errors
# stay in a new folder LOGDIR/<program>-XXXXXX (start-N.out, start-N.err), so that programs
# side by side can share LOGDIR.
#
#   wine_start LOGDIR PROGRAM ARGS...
wine_start() {
    local logs n rc pid out err line out_tail err_tail
    mkdir -p "$1" && logs=$(mktemp -d "$1/$(basename "$2")-XXXXXX") || return 125
    shift
    for n in $(seq "$wine_starts"); do
        out="$logs/start-$n.out" err="$logs/start-$n.err"
        : >"$out"
        : >"$err"
        # The program writes into files, which are read as they grow, so that its output
        # and errors are seen at once and are there whole to decide on at its end.
        wine_env "${KSV2_WINE:-wine}" "$@" <&0 >"$out" 2>"$err" &
        pid=$!
        tail -s 0.05 -f --pid="$pid" -c +1 "$out" &
        out_tail=$!
        tail -s 0.05 -f --pid="$pid" -c +1 "$err" >&2 &
        err_tail=$!
        rc=0
        wait "$pid" || rc=$?
        wait "$out_tail" "$err_tail" || true
        [ "$rc" -ne 0 ] && [ "$n" -lt "$wine_starts" ] &&
            line=$(wine_loader_fault "$out" "$err") || break
        echo "wine: $(basename "$1") died in Wine's loader before it ran ($line);" \
            "starting it again (start $((n + 1)) of at most $wine_starts)" >&2
        if [ -n "${KSV2_WINE_RESTART_LOG:-}" ]; then
            echo "$(basename "$1"): $line" >>"$KSV2_WINE_RESTART_LOG"
        fi
    done
    return "$rc"
}

# Whether prefix $1 is a whole template as cmake/wine-prefix makes it: made by wineboot, and
# COM1 to COM99 named in its registry without a device, so that the machine's own serial
# devices are never among them (close_machine_ports in cmake/wine-prefix).
wine_template_ready() {
    grep -q '^"COM99"=""' "$1/system.reg" 2>/dev/null
}

# The Wine prefix a script runs its Windows programs in, exported as WINEPREFIX: the one
# KSV2_WINEPREFIX names (made when it is missing), else a copy of the template prefix of its
# own, brought fully up by cmake/wine-prefix (its logs in LOGDIR; further options such as
# --desktop EXE passed on) and dropped when the calling script ends. Sets wine_own_prefix to 1
# for a copy of its own (the caller drops it at its end), else empty; false when the copy did
# not come up.
#
#   wine_session_prefix LOGDIR [OPTIONS...]
wine_session_prefix() {
    local logdir="$1"
    shift
    wine_own_prefix=""
    if [ -n "${KSV2_WINEPREFIX:-}" ]; then
        export WINEPREFIX="$KSV2_WINEPREFIX"
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            echo "(making the Wine prefix $WINEPREFIX, about 10 s)"
            wine_env wineboot -i >/dev/null 2>&1 || true
        fi
        return 0
    fi
    wine_template_ready "${KSV2_WINE_TEMPLATE:-/tmp/ksv2-wine-template-$(id -u)}" ||
        echo "(making the template Wine prefix, about 10 s)"
    WINEPREFIX=$(bash "$(dirname "${BASH_SOURCE[0]}")/wine-prefix" up "$logdir" "$@" --owner $$) ||
        return 1
    export WINEPREFIX
    wine_own_prefix=1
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

# The locale Wine's programs of the tests run in, whatever the user's: Wine takes the
# language of its own texts from it (a message box's buttons, the common dialogs), and the
# tests read those texts. (The demo keeps the user's locale.)
wine_test_locale() {
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    unset LANGUAGE
}

# Starts Xvfb (screen $3, default 1280x1024x24) on the first free display number from $1 to
# $2 and exports DISPLAY; sets xvfb_pid (empty, and false, when none could be started). Xvfb makes the
# lock file itself and refuses a taken number, so of two scripts that pick one number at
# once one moves on: a number is ours when its socket is there and its lock holds our Xvfb's
# process id.
wine_start_xvfb() {
    local n
    xvfb_pid=""
    for n in $(seq "$1" "$2"); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${3:-1280x1024x24}" -nolisten tcp </dev/null >/dev/null 2>&1 &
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
