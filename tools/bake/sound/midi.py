"""How long a standard MIDI file plays: the latest end of track, through the tempo changes."""
import struct


def read_varlen(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def track_events(data, pos, end):
    """Yields (tick, tempo or None) for each event; the last one is the end of the track."""
    tick, status = 0, 0
    while pos < end:
        delta, pos = read_varlen(data, pos)
        tick += delta
        if data[pos] & 0x80:
            status = data[pos]
            pos += 1
        if status == 0xFF:
            kind = data[pos]
            size, pos = read_varlen(data, pos + 1)
            tempo = int.from_bytes(data[pos:pos + size], "big") if kind == 0x51 else None
            pos += size
            yield tick, tempo
            if kind == 0x2F:
                return
        elif status in (0xF0, 0xF7):
            size, pos = read_varlen(data, pos)
            pos += size
        else:
            pos += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
    yield tick, None


def length_seconds(path):
    with open(path, "rb") as f:
        data = f.read()
    _, tracks, division = struct.unpack(">HHH", data[8:14])
    pos, tempos, ends = 14, [(0, 500000)], []
    for _ in range(tracks):
        size = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        events = list(track_events(data, pos + 8, pos + 8 + size))
        tempos += [(tick, tempo) for tick, tempo in events if tempo]
        ends.append(events[-1][0])
        pos += 8 + size
    tempos.sort()
    seconds, last_tick, last_tempo, end = 0.0, 0, 500000, max(ends)
    for tick, tempo in tempos:
        seconds += (min(tick, end) - last_tick) * last_tempo / division / 1e6
        last_tick, last_tempo = min(tick, end), tempo
    return seconds + (end - last_tick) * last_tempo / division / 1e6
