#pragma once

#include <jni.h>

// The natives the Android shell calls, declared for the desktop platform and the tests.
extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroRenderer_nativeInit(JNIEnv* env, jobject self, jint width, jint height);
JNIEXPORT void JNICALL Java_com_zelk_ovaro_ovaroMain_finishReqProductList(JNIEnv* env, jobject self, jstring products);
JNIEXPORT void JNICALL Java_com_zelk_ovaro_ovaroMain_finishConsume(JNIEnv* env, jobject self, jint result,
                                                                   jstring productId, jstring json);
JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroMain_finishLogin(JNIEnv* env, jobject self, jstring result);
JNIEXPORT void JNICALL Java_com_zelk_brimo_brimo_finishLogin(JNIEnv* env, jobject self, jstring result);
JNIEXPORT void JNICALL Java_com_zelk_vosk_ovaroMain_shareCallback(JNIEnv* env, jobject self, jint code, jint status,
                                                                  jstring text);
}
