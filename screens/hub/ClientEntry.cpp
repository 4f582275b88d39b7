#include "screens/hub/ClientEntry.h"

#include "app/AppDelegate.h"
#include "app/JniEntry.h"
#include "screens/hub/ClientScreens.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) { return ShellEntry::onLoad(vm); }

JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
  // The screens register before the launch asks for the first of them; a re-created context keeps them.
  if (!AppDelegate::exists()) installClientScreens();
  ShellEntry::onSurfaceCreated(width, height);
}

}  // extern "C"
