"""Particle definitions (docs/particle-format.md) written as XML property lists.

    out.particle("particles/tinyExp.plist", emitter(texture="particles/star.png", capacity=30,
                 duration=0.2, speed=160, angleVariance=180, colorStart="#FFD45CFF"))
"""

from xml.sax.saxutils import escape

KEYS = {
    "kind": str, "texture": str, "capacity": int, "duration": float, "rate": float,
    "life": float, "lifeVariance": float, "angle": float, "angleVariance": float,
    "spreadX": float, "spreadY": float, "sizeStart": float, "sizeStartVariance": float,
    "sizeEnd": float, "sizeEndVariance": float, "colorStart": str, "colorStartVariance": str,
    "colorEnd": str, "colorEndVariance": str, "spinStart": float, "spinStartVariance": float,
    "spinEnd": float, "spinEndVariance": float, "additive": bool,
    "speed": float, "speedVariance": float, "gravityX": float, "gravityY": float,
    "radialAccel": float, "radialAccelVariance": float, "tangentialAccel": float,
    "tangentialAccelVariance": float, "radiusStart": float, "radiusStartVariance": float,
    "radiusEnd": float, "radiusEndVariance": float, "spinRate": float, "spinRateVariance": float,
}


class Emitter(dict):
    def text(self):
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
        for k in sorted(self):
            v = self[k]
            lines.append("  <key>%s</key>" % k)
            t = KEYS[k]
            if t is bool:
                lines.append("  <true/>" if v else "  <false/>")
            elif t is int:
                lines.append("  <integer>%d</integer>" % int(v))
            elif t is float:
                lines.append("  <real>%s</real>" % repr(float(v)))
            else:
                lines.append("  <string>%s</string>" % escape(str(v)))
        lines += ["</dict>", "</plist>", ""]
        return "\n".join(lines)


def emitter(**keys):
    unknown = set(keys) - set(KEYS)
    if unknown:
        raise ValueError("unknown particle keys %s" % sorted(unknown))
    if keys.get("kind", "gravity") not in ("gravity", "radial"):
        raise ValueError("particle kind must be gravity or radial")
    for k in ("colorStart", "colorStartVariance", "colorEnd", "colorEndVariance"):
        if k in keys and not (len(keys[k]) == 9 and keys[k].startswith("#")):
            raise ValueError("%s must be #RRGGBBAA, not %r" % (k, keys[k]))
    return Emitter(keys)
