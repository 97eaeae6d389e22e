// The stb_vorbis decoder itself. Its implementation defines many short macros and file-level
// names, so this file shares a compile with no other (it is left out of unity builds).
#define QUADRILLE_STB_VORBIS_IMPLEMENTATION 1
#include "platform/soft/OggStbVorbis.h"
