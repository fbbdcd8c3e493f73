"""Reading, writing and encoding mono sample arrays (float64, -1..1) through SoX and LAME."""
import subprocess
import wave

import numpy as np

MUSIC_RATE = 44100
EFFECT_RATE = 44100
VOICE_RATE = 22050
# Kilobits per second, mono. Music carries the most detail; voice the least.
BITRATE = {"music": 80, "effect": 64, "voice": 48}


def read(path, rate):
    """Any file SoX reads, mixed down to mono and resampled to `rate`."""
    raw = subprocess.run(["sox", "-R", "-V1", str(path), "-t", "f32", "-c", "1", "-r", str(rate), "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64)


def write_wav(path, samples, rate):
    pcm = np.round(np.clip(samples, -1.0, 1.0) * 32767.0).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def encode_mp3(wav_path, mp3_path, kind):
    # LAME writes its info tag, so gapless decoders play exactly the samples given (loops stay seamless).
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", str(BITRATE[kind]),
                    str(wav_path), str(mp3_path)], check=True)


def decode_mp3(mp3_path, wav_path):
    """Decodes as the game does: encoder delay and padding removed."""
    subprocess.run(["lame", "--quiet", "--decode", str(mp3_path), str(wav_path)], check=True)
    with wave.open(str(wav_path), "rb") as w:
        pcm = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
        return pcm.astype(np.float64) / 32768.0, w.getframerate()
