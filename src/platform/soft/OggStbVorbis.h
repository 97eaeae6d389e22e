// stb_vorbis as the game builds it: whole files decoded from memory to float samples, so no
// stdio, no push API and no 16-bit conversion. Its implementation is compiled once, in
// OggStbVorbis.cpp.
#pragma once

#define STB_VORBIS_NO_STDIO 1
#define STB_VORBIS_NO_PUSHDATA_API 1
#define STB_VORBIS_NO_INTEGER_CONVERSION 1
#ifndef QUADRILLE_STB_VORBIS_IMPLEMENTATION
#define STB_VORBIS_HEADER_ONLY 1
#endif
#include <stb_vorbis.h>
