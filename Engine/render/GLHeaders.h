#pragma once
// The one place the GL ES 2 headers come in. Only render/ sources include this file; public headers keep GL out.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
