// The library's entry points for the Android shell.
#include "app/JniEntry.h"

#include "app/AppDelegate.h"
#include "app/PlatformManager.h"
#include "app/ShellBridge.h"
#include "platform/jni/JniHelper.h"

// Carries calls from the Java side into the C++ game. Start-up passes on the virtual machine and
// each new surface, and the exported natives turn their jstring arguments into C++ text for the
// platform callbacks. Nothing is kept here between calls.
jint ShellEntry::onLoad(JavaVM* vm) {
  platform::JniHelper::setJavaVM(vm);
  return JNI_VERSION_1_4;
}

void ShellEntry::onSurfaceCreated(int width, int height) {
  // The seams go in before nativeInit starts the launch. A surface created again while the
  // AppDelegate exists skips them.
  if (!AppDelegate::exists()) ShellBridge::install();
  nativeInit(width, height);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_zelk_ovaro_ovaroMain_finishReqProductList(JNIEnv* env, jobject, jstring products) {
  PlatformCallbacks::finishReqProductList(platform::jstringToText(env, products));
}

JNIEXPORT void JNICALL Java_com_zelk_ovaro_ovaroMain_finishConsume(JNIEnv* env, jobject, jint result, jstring productId,
                                                                   jstring json) {
  PlatformCallbacks::finishConsume(result, platform::jstringToText(env, productId), platform::jstringToText(env, json));
}

JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroMain_finishLogin(JNIEnv* env, jobject, jstring result) {
  PlatformCallbacks::finishLogin(platform::jstringToText(env, result));
}

// A native's symbol spells out its Java package and class, so the second class needs a function of
// its own; both end in the same callback.
JNIEXPORT void JNICALL Java_com_zelk_brimo_brimo_finishLogin(JNIEnv* env, jobject, jstring result) {
  PlatformCallbacks::finishLogin(platform::jstringToText(env, result));
}

JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroMain_shareCallback(JNIEnv* env, jobject, jint code, jint status,
                                                                  jstring text) {
  std::string message = platform::jstringToText(env, text);
  shareCallback(code, status, message);
}

}  // extern "C"
