"""Decodes a sound file the way the game does: through SDL2_mixer, opened as the game's audio
engine opens it (44.1 kHz, 16-bit, two channels), so the asset check hears what a player hears,
the encoder's delay and padding dropped or not as that decoder drops them.

Loaded with ctypes, so the check stays a plain script. With no sound card the dummy driver is
used, as the game does.
"""

import array
import ctypes
import os

from . import pcm

RATE, CHANNELS = 44100, 2
AUDIO_S16SYS = 0x8010 if array.array("h", [1]).tobytes()[0] == 1 else 0x9010
SDL_INIT_AUDIO = 0x10


class _Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("abuf", ctypes.POINTER(ctypes.c_uint8)),
                ("alen", ctypes.c_uint32), ("volume", ctypes.c_uint8)]


class GameDecoder:
    def __init__(self):
        os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
        self.sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        self.mix = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.sdl.SDL_RWFromFile.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.mix.Mix_LoadWAV_RW.restype = ctypes.POINTER(_Chunk)
        self.mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.mix.Mix_FreeChunk.argtypes = [ctypes.POINTER(_Chunk)]
        self.sdl.SDL_GetError.restype = ctypes.c_char_p
        if self.sdl.SDL_Init(SDL_INIT_AUDIO) != 0 or \
                self.mix.Mix_OpenAudio(RATE, AUDIO_S16SYS, CHANNELS, 1024) != 0:
            raise RuntimeError("cannot open audio: %s" % self.sdl.SDL_GetError().decode())
        self.mix.Mix_Init(0x8)  # MP3

    def decode(self, path):
        """[left, right] float arrays of the whole file, as the game would play it."""
        rw = self.sdl.SDL_RWFromFile(path.encode(), b"rb")
        chunk = self.mix.Mix_LoadWAV_RW(rw, 1) if rw else None
        if not chunk:
            raise ValueError("%s does not decode: %s" % (path, self.sdl.SDL_GetError().decode()))
        try:
            raw = array.array("h", ctypes.string_at(chunk.contents.abuf, chunk.contents.alen))
        finally:
            self.mix.Mix_FreeChunk(chunk)
        return pcm.from_int16(raw, CHANNELS)

    def close(self):
        self.mix.Mix_CloseAudio()
        self.sdl.SDL_Quit()
