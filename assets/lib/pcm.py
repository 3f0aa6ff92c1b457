"""Sample-level work on the generated sounds, in the standard library only: the loudness meter
(ITU-R BS.1770: K-weighting, 400 ms blocks, absolute and relative gates), the peak and the start,
and the steps no sox effect does: levelling to a loudness under a peak ceiling, closing a loop
with a crossfade so that its seam is continuous, and lifting a voice's pitch without lifting its
formants.

Samples are floats in [-1, 1], one array per channel.
"""

import array
import collections
import math
import wave

ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
BLOCK, STEP = 0.4, 0.1


def read(path):
    """(rate, [channel arrays]) of a 16-bit PCM wav."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("%s: only 16-bit wav is handled" % path)
        rate, n = w.getframerate(), w.getnchannels()
        raw = array.array("h", w.readframes(w.getnframes()))
    return rate, from_int16(raw, n)


def from_int16(raw, nchannels):
    scale = 1.0 / 32768.0
    return [array.array("d", (v * scale for v in raw[c::nchannels])) for c in range(nchannels)]


def write(path, rate, chans):
    n = len(chans)
    out = array.array("h", bytes(2 * n * len(chans[0])))
    for c, x in enumerate(chans):
        # floor(v + 0.5) rounds; the clamp keeps a full-scale sample from wrapping
        out[c::n] = array.array("h", [min(32767, max(-32767, math.floor(v * 32768.0 + 0.5)))
                                      for v in x])
    with wave.open(path, "wb") as w:
        w.setnchannels(n)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())


def _k_filters(rate):
    """The meter's two filters (a high shelf for the head, a high pass) at any rate, as
    (b0, b1, b2, a1, a2) each."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    q = 0.7071752369554196
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    high_pass = (1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return shelf, high_pass


def _k_energy(x, rate):
    """The running sum of the K-weighted signal's squares: acc[i] is the sum over x[:i]. Both
    filters and the sum in one pass, since this is where the meter spends its time."""
    (b0, b1, b2, a1, a2), (c0, c1, c2, d1, d2) = _k_filters(rate)
    acc = array.array("d", bytes(8 * (len(x) + 1)))
    x1 = x2 = y1 = y2 = z1 = z2 = total = 0.0
    i = 0
    for v in x:
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        z = c0 * y + c1 * y1 + c2 * y2 - d1 * z1 - d2 * z2
        x2 = x1
        x1 = v
        y2 = y1
        y1 = y
        z2 = z1
        z1 = z
        total += z * z
        i += 1
        acc[i] = total
    return acc


def _lufs(power):
    return -0.691 + 10 * math.log10(power) if power > 0 else float("-inf")


def loudness(chans, rate):
    """Integrated loudness in LUFS. A sound shorter than one block is measured as one block of its
    own length, so that a click or a pop still has a loudness."""
    n = len(chans[0])
    block = min(n, round(BLOCK * rate))
    if block == 0:
        return float("-inf")
    step = round(STEP * rate) if n >= round(BLOCK * rate) else block
    powers = [0.0] * (1 + (n - block) // step)
    for x in chans:
        acc = _k_energy(x, rate)
        for j in range(len(powers)):
            s = j * step
            powers[j] += (acc[s + block] - acc[s]) / block
    kept = [p for p in powers if _lufs(p) > ABSOLUTE_GATE]
    if not kept:
        return float("-inf")
    gate = _lufs(sum(kept) / len(kept)) + RELATIVE_GATE
    kept = [p for p in kept if _lufs(p) > gate]
    return _lufs(sum(kept) / len(kept))


def peak(chans):
    return max((max(x, default=0.0), -min(x, default=0.0)) for x in chans)[0] if chans else 0.0


def db(v):
    return 20 * math.log10(v) if v > 0 else float("-inf")


def start(chans, rate, below_peak=30.0):
    """Seconds before the sound first comes within `below_peak` dB of its own peak."""
    top = max(max(abs(v) for v in x) if len(x) else 0.0 for x in chans)
    if top == 0:
        return float("inf")
    limit = top * 10 ** (-below_peak / 20)
    first = min(next((i for i, v in enumerate(x) if abs(v) >= limit), len(x)) for x in chans)
    return first / rate


def trim_lead(chans, rate, keep, below_peak=30.0):
    """The sound from `keep` seconds before it first comes within `below_peak` dB of its peak:
    a soft trim that keeps the onset of a first consonant yet starts the sound at once."""
    first = start(chans, rate, below_peak)
    if first == float("inf"):
        return chans
    cut = max(0, int((first - keep) * rate))
    return [x[cut:] for x in chans]


def seam_jump(chans, rate, around=0.005):
    """How much the step from a loop's last sample to its first exceeds the largest step within
    `around` seconds on either side of the seam (below 1: the seam is as smooth as the sound)."""
    m = max(2, round(around * rate))
    worst = 0.0
    for x in chans:
        wrap = list(x[-m:]) + list(x[:m])
        steps = [abs(b - a) for a, b in zip(wrap, wrap[1:])]
        jump = steps[m - 1]
        local = max(steps[:m - 1] + steps[m:])
        worst = max(worst, jump / max(local, 1e-4))
    return worst


def close_loop(chans, samples, xfade, fade_in=True):
    """The first `samples` samples made into a seamless loop: the sound past the loop's end (which
    must be `xfade` samples long at least) is faded out into its beginning, so the last sample
    runs on into the first as it ran on into the next. With `fade_in` the beginning fades in
    under it at equal power (for a sound that goes on across the seam, such as a tune or running
    water); without, it is added to a beginning that keeps its attack (for strokes or steps, whose
    loop starts with one)."""
    out = []
    for x in chans:
        if len(x) < samples + xfade:
            raise ValueError("a loop of %d samples needs %d more to close" % (samples, xfade))
        y = array.array("d", x[:samples])
        for i in range(xfade):
            t = (i + 0.5) / xfade * math.pi / 2
            y[i] = x[i] * (math.sin(t) if fade_in else 1.0) + x[samples + i] * math.cos(t)
        out.append(y)
    return out


def limit(chans, rate, ceiling, loop=False, lookahead=0.002):
    """Peaks over the ceiling brought down with a smooth gain: the gain is the lowest need within
    the lookahead on either side, averaged over the lookahead again, so it has settled at each
    peak and never steps. A loop's gain wraps round its seam."""
    n = len(chans[0])
    w = max(1, round(lookahead * rate))
    if loop:
        pad = min(2 * w, n)
        wrapped = [array.array("d", x[n - pad:]) + x + array.array("d", x[:pad]) for x in chans]
        return [y[pad:pad + n] for y in limit(wrapped, rate, ceiling, False, lookahead)]
    need = {}
    for x in chans:
        for i, v in enumerate(x):
            if abs(v) > ceiling:
                need[i] = min(need.get(i, 1.0), ceiling / abs(v))
    if not need:
        return chans
    gain = array.array("d", [1.0]) * n
    for a, b in _clusters(sorted(need), 4 * w + 1):  # apart, so their ranges never meet
        lo, hi = max(0, a - 2 * w), min(n, b + 2 * w + 1)
        low = _sliding_min([need.get(j, 1.0) for j in range(lo, hi)], w)
        acc = [0.0]
        for v in low:
            acc.append(acc[-1] + v)
        for k in range(lo, hi):
            # beyond the cluster the need is 1; beyond the sound there is nothing to count
            s, e = max(0, k - w), min(n, k + w + 1)
            inside = acc[min(e, hi) - lo] - acc[max(s, lo) - lo]
            gain[k] = (inside + max(0, lo - s) + max(0, e - hi)) / (e - s)
    return [array.array("d", (v * g for v, g in zip(x, gain))) for x in chans]


def _sliding_min(values, w):
    """The least of values[k - w .. k + w] for each k (a window clipped at the ends)."""
    out, window = [], collections.deque()
    for i in range(len(values) + w):
        if i < len(values):
            while window and values[window[-1]] >= values[i]:
                window.pop()
            window.append(i)
        k = i - w
        if k >= 0:
            while window[0] < k - w:
                window.popleft()
            out.append(values[window[0]])
    return out


def _clusters(points, gap):
    """Runs of sorted points no more than `gap` apart, as (first, last)."""
    runs = []
    for p in points:
        if runs and p - runs[-1][1] <= gap:
            runs[-1][1] = p
        else:
            runs.append([p, p])
    return runs


def scaled(chans, factor):
    return [array.array("d", (v * factor for v in x)) for x in chans]


def level(chans, rate, target, ceiling_db, loop=False, rounds=4):
    """The sound at `target` LUFS with its peaks at or under `ceiling_db` dBFS. Limiting takes a
    little loudness away, so the gain is found again on what the limiter left."""
    ceiling = 10 ** (ceiling_db / 20)
    now = loudness(chans, rate)
    if now == float("-inf"):
        raise ValueError("the sound is silent")
    src, gain_db = chans, target - now
    for _ in range(rounds):
        out = limit(scaled(src, 10 ** (gain_db / 20)), rate, ceiling, loop)
        miss = target - loudness(out, rate)
        if abs(miss) < 0.1:
            break
        gain_db += miss
    return out


def _periods(x, rate, lo=110.0, hi=480.0, hop=0.01, win=0.032, voiced=0.6):
    """The pitch period (in samples) at each hop of a voice, 0 where it is unvoiced or quiet: the
    best normalised autocorrelation of a copy decimated to about 8 kHz, kept where it is strong."""
    q = max(1, int(rate // 8000))
    r8 = rate / q
    d = [sum(x[i:i + q]) / q for i in range(0, len(x) - q + 1, q)]
    h, w = int(hop * r8), int(win * r8)
    lag0, lag1 = int(r8 / hi), int(r8 / lo) + 1
    loud = 0.04 * max((abs(v) for v in d), default=0.0)
    out = []
    for c in range(0, len(d), h):
        seg = d[max(0, c - w // 2):max(0, c - w // 2) + w]
        if len(seg) < w or max(abs(v) for v in seg) < loud:
            out.append(0)
            continue
        best, lag_at = 0.0, 0
        for lag in range(lag0, min(lag1, w - 8)):
            a, b = seg[:w - lag], seg[lag:]
            num = sum(u * v for u, v in zip(a, b))
            den = math.sqrt(sum(u * u for u in a) * sum(v * v for v in b)) or 1e-12
            if num / den > best:
                best, lag_at = num / den, lag
        out.append(lag_at * q if best > voiced else 0)
    return out, int(hop * rate)


def lift_pitch(x, rate, cents):
    """The voice `cents` higher with its formants where they were (pitch-synchronous overlap-add):
    each two-period grain round a pitch mark is laid again at the shorter period, so the voice
    sounds younger and brighter but its vowels keep their shape, which a plain pitch shift (that
    moves the formants with the pitch) smears. Unvoiced stretches are copied as they are."""
    ratio = 2 ** (cents / 1200.0)
    per, hop = _periods(x, rate)
    n, still = len(x), int(0.005 * rate)

    def period(i):
        return per[min(len(per) - 1, i // hop)]

    marks, i = [], 0
    while i < n:
        t = period(i)
        if t:
            if marks and period(marks[-1]):      # follow the glottal pulses: nudge to the peak
                i = max(range(max(0, i - t // 4), min(n, i + t // 4 + 1)), key=lambda j: x[j])
            marks.append(i)
            i += max(1, t)
        else:
            marks.append(i)
            i += still
    y, weight = [0.0] * n, [0.0] * n
    at, k = float(marks[0]) if marks else float(n), 0
    while at < n:
        while k + 1 < len(marks) and abs(marks[k + 1] - at) < abs(marks[k] - at):
            k += 1
        src, t = marks[k], period(marks[k])
        half = t or still
        dst = int(at)
        for j in range(max(-half, -src, -dst), min(half, n - src, n - dst)):
            w = 0.5 + 0.5 * math.cos(math.pi * j / half)
            y[dst + j] += w * x[src + j]
            weight[dst + j] += w
        at += t / ratio if t else still
    return array.array("d", (v / w if w > 0.1 else v for v, w in zip(y, weight)))
