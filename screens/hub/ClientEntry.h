#pragma once

#include <jni.h>

// The two entry points the Android shell calls first: JNI_OnLoad when it loads the library, then the renderer's
// nativeInit whenever a GL surface is created. They live here, in the library that links every screen, because the
// first surface must set up the whole client (every screen's scene factory and hook, installClientScreens) before
// the shell launches the loading scene, and the shell below may not name the screens. The device's library is built
// from this one, and its exported JNI_OnLoad is what pulls this file, the shell's entry (app/JniEntry.h) and its
// other natives out of the static libraries: nothing here relies on a static initialiser, which the linker would
// drop. The desktop run and the tests start the client through these same two calls.
extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroRenderer_nativeInit(JNIEnv* env, jobject self, jint width, jint height);
}
