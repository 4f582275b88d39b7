#pragma once

#include <jni.h>

// The shell's half of the two entry points the device calls first. They are defined by the client's library
// (screens/hub/ClientEntry.h), which sets up the screens above the shell before it calls these: the shell names no
// screen. That library's call of these also links this file, and with it the natives below, into it.
class ShellEntry {
 public:
  // JNI_OnLoad's part: hands the virtual machine to the JNI support; the JNI version the library needs.
  static jint onLoad(JavaVM* vm);
  // nativeInit's part: on the first surface the shell's seams, then the launch; a re-created context only reloads.
  static void onSurfaceCreated(int width, int height);
};

// The other natives the Android shell calls, declared for the desktop platform and the tests.
extern "C" {
JNIEXPORT void JNICALL Java_com_zelk_ovaro_ovaroMain_finishReqProductList(JNIEnv* env, jobject self, jstring products);
JNIEXPORT void JNICALL Java_com_zelk_ovaro_ovaroMain_finishConsume(JNIEnv* env, jobject self, jint result,
                                                                   jstring productId, jstring json);
JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroMain_finishLogin(JNIEnv* env, jobject self, jstring result);
JNIEXPORT void JNICALL Java_com_zelk_brimo_brimo_finishLogin(JNIEnv* env, jobject self, jstring result);
JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroMain_shareCallback(JNIEnv* env, jobject self, jint code, jint status,
                                                                  jstring text);
}
