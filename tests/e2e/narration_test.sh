#!/usr/bin/env bash
# Narration through a real speech-dispatcher: a service of the test's own, with espeak-ng as
# its voice and ALSA's null device as its sound card, listening on a socket in the test's
# folder. A whole good night played with narration on reaches it line by line, in English
# and then in Japanese, each in its language; its log is the transcript. With no service to
# reach, the game says so in one line and plays the night to its end all the same.
source "$(dirname "$0")/lib.sh"
PLAY=${HOSHIMI_PLAY_NARRATED:?the narrated player}
command -v speech-dispatcher >/dev/null || bash "$SOURCE/scripts/setup"

SPEECHD=$WORK/speechd
speechd_pid=""
stop_speech_dispatcher() {
    if [ -n "$speechd_pid" ]; then
        kill "$speechd_pid" 2>/dev/null || true
        wait "$speechd_pid" 2>/dev/null || true
    fi
}
trap 'stop_speech_dispatcher; cleanup' EXIT

start_speech_dispatcher() {
    mkdir -p "$SPEECHD/conf/modules" "$SPEECHD/log"
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$SPEECHD/conf/modules/"
    cat >"$SPEECHD/conf/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "$SPEECHD/speechd.sock"
Timeout 0
LogLevel 5
LogDir "$SPEECHD/log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
    speech-dispatcher --run-single --config-dir "$SPEECHD/conf" --log-dir "$SPEECHD/log" \
        --pid-file "$SPEECHD/pid" --timeout 0 >"$SPEECHD/out" 2>&1 &
    speechd_pid=$!
    for _ in $(seq 100); do
        [ -S "$SPEECHD/speechd.sock" ] && break
        sleep 0.1
    done
    [ -S "$SPEECHD/speechd.sock" ] || fail "speech-dispatcher did not start: $(cat "$SPEECHD/out")"
    export SPEECHD_ADDRESS="unix_socket:$SPEECHD/speechd.sock"
    # No other speech-dispatcher may be started in its stead.
    export SPEECHD_CMD=/bin/false
}

# Every message the service queued since the log had this many bytes, one a line, its
# line feeds shown as " / ", preceded by the language it was set to say it in.
transcript_from() {
    tail -c "+$(($1 + 1))" "$SPEECHD/log/speech-dispatcher.log" | /usr/bin/python3 -c '
import re, sys
log = sys.stdin.read()
events = re.finditer(r"SET SELF LANGUAGE (\S+)|Queueing message \|(.*?)\| with priority", log, re.S)
for event in events:
    if event.group(1):
        print("[language " + event.group(1) + "]")
    else:
        print(event.group(2).replace("\n", " / "))
'
}

log_size() { stat -c %s "$SPEECHD/log/speech-dispatcher.log"; }

# Plays a whole good night in the language; its narration's transcript lands in
# $WORK/heard.<language>.
play_narrated() {
    local language=$1 from
    from=$(log_size)
    (cd "$DATA" && "$PLAY" "$language") >"$WORK/play.$language.out" 2>"$WORK/play.$language.err" ||
        fail "the narrated night in $language did not reach the good ending: $(cat "$WORK/play.$language.out" "$WORK/play.$language.err")"
    # The service logs a message a moment after it takes it.
    sleep 1
    transcript_from "$from" >"$WORK/heard.$language"
    if grep -q "narration: cannot speak" "$WORK/play.$language.err"; then
        fail "narration found no voice: $(cat "$WORK/play.$language.err")"
    fi
}

expect_heard() {
    local language=$1 line=$2
    grep -qxF -- "$line" "$WORK/heard.$language" ||
        fail "not heard in $language: '$line'; heard: $(cat "$WORK/heard.$language")"
}

start_speech_dispatcher

play_narrated en
note "the good night in English, as speech-dispatcher was given it:"
sed 's/^/    /' "$WORK/heard.en"
expect_heard en "[language en]"
for line in "Stargazing" "Press Enter to start" "Wow... I never knew there were this many stars." \
    "Up: Be sensible." "How she feels: (good chance?)" "Congratulations!"; do
    expect_heard en "$line"
done
grep -qE '^[0-9]+ steps to her, on your left\.$' "$WORK/heard.en" ||
    fail "no distance heard in English"
grep -q '^\[language ja\]' "$WORK/heard.en" && fail "the English night was said in Japanese too"

play_narrated ja
note "the Japanese night's first lines:"
head -n 8 "$WORK/heard.ja" | sed 's/^/    /'
expect_heard ja "[language ja]"
expect_heard ja "星見の夜"
expect_heard ja "わあ、星がこんなにたくさん見えるなんて！"
expect_heard ja "Congratulations!"
grep -q '^\[language en\]' "$WORK/heard.ja" && fail "the Japanese night was said in English too"

# No service: nothing listens at the address, and none may be started.
stop_speech_dispatcher
speechd_pid=""
export SPEECHD_ADDRESS="unix_socket:$WORK/nobody.sock"
(cd "$DATA" && "$PLAY" en) >"$WORK/silent.out" 2>"$WORK/silent.err" ||
    fail "without a speech service the night did not go on: $(cat "$WORK/silent.out" "$WORK/silent.err")"
told=$(grep -c "narration: cannot speak" "$WORK/silent.err" || true)
[ "$told" -eq 1 ] || fail "expected one line saying that narration cannot speak, got $told: $(cat "$WORK/silent.err")"
note "without a service: $(grep "narration: cannot speak" "$WORK/silent.err")"
note "narration spoke through speech-dispatcher, in both languages"
