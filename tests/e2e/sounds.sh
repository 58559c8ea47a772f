#!/usr/bin/env bash
# The installed sound player plays what a person has, not only wave files: AIFF, AU, FLAC and
# Ogg Vorbis tones of various rates, channels and depths, made here by sox, are each heard to
# their end on a private PulseAudio null sink (the recorded loud span is as long as the tone);
# an Ogg file of another codec is refused with a reason and is silence.
#   sounds.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
rate=22050
folder=$(e2e_install "$build")
command -v sox >/dev/null || e2e_fail "sox is not installed (tools/ensure-deps)"

tone_ms=800
tones=(
  "tone.aiff -r 44100 -c 2 -b 16"
  "tone.au -r 8000 -c 1 -b 16"
  "tone.flac -r 48000 -c 2 -b 24"
  "tone.ogg -r 22050 -c 1"
)
for tone in "${tones[@]}"; do
  read -r name options <<<"$tone"
  sox -n $options "$E2E_WORK/$name" synth 0.$((tone_ms / 100)) sine 440 vol 0.5
done
# An Ogg stream of another codec: its identification header names no Vorbis.
printf 'OggS\0\2%22s\1OpusHead' '' >"$E2E_WORK/other.ogg"

e2e_start_pulse
# Plays FILE with the installed player while the sink is recorded; sets ms to the milliseconds
# the recording was loud (above a tenth of the tone's half-scale peak) and played to the
# player's exit status.
play() {
  local recording="$E2E_WORK/$1.raw" recorder first last
  parec --latency-msec=20 -d mirel_null.monitor --raw --format=s16le --rate=$rate --channels=1 >"$recording" &
  recorder=$!
  e2e_track $recorder
  sleep 0.3
  played=0
  timeout 10 "$folder/mirelsound" "$E2E_WORK/$1" 2>>"$E2E_WORK/stderr.log" || played=$?
  sleep 0.3
  kill -INT $recorder
  wait $recorder 2>/dev/null || true
  read -r first last < <(e2e_loud_span 1600 <"$recording")
  ms=0
  ((first < 0)) || ms=$(((last - first) * 1000 / rate))
}

for tone in "${tones[@]}"; do
  read -r name _ <<<"$tone"
  play "$name"
  echo "sounds: $name heard for $ms ms of $tone_ms ms (player status $played)"
  ((played == 0)) || e2e_fail "the player failed on $name: $(cat "$E2E_WORK/stderr.log")"
  ((ms * 10 >= tone_ms * 9 && ms * 10 <= tone_ms * 11)) || e2e_fail "$name was heard for $ms ms, not $tone_ms ms"
done

play other.ogg
((played == 1 && ms == 0)) || e2e_fail "an Ogg file without Vorbis sound gave status $played and $ms ms of sound"
grep -qF "cannot play \"$E2E_WORK/other.ogg\": an Ogg file without Vorbis sound" "$E2E_WORK/stderr.log" ||
  e2e_fail "no reason for the Ogg file without Vorbis sound: $(cat "$E2E_WORK/stderr.log")"
echo "sounds e2e: ok"
