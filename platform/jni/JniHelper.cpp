#include "platform/jni/JniHelper.h"

#include <memory>
#include <utility>

namespace platform {

namespace {

// The stand-in's strings are its own std::string objects behind the handle.
struct _jobject {};

const char* JNICALL getStringUTFChars(JNIEnv*, jstring text, jboolean* isCopy) {
  if (isCopy) *isCopy = JNI_FALSE;
  return text ? reinterpret_cast<const std::string*>(text)->c_str() : nullptr;
}

void JNICALL releaseStringUTFChars(JNIEnv*, jstring, const char*) {}

jsize JNICALL getStringUTFLength(JNIEnv*, jstring text) {
  return text ? static_cast<jsize>(reinterpret_cast<const std::string*>(text)->size()) : 0;
}

void JNICALL deleteLocalRef(JNIEnv*, jobject) {}

}  // namespace

std::map<JniHelper::Key, JniHelper::Method>& JniHelper::methods() {
  static std::map<Key, Method> table;
  return table;
}

std::vector<JniHelper::Call>& JniHelper::calls() {
  static std::vector<Call> recorded;
  return recorded;
}

bool JniHelper::find(MethodInfo& info, const std::string& className, const std::string& methodName,
                     const std::string& signature, bool isStatic) {
  if (!methods().contains({className, methodName, signature})) return false;
  info = {className, methodName, signature, isStatic};
  return true;
}

bool JniHelper::getStaticMethodInfo(MethodInfo& info, const std::string& className, const std::string& methodName,
                                    const std::string& signature) {
  return find(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(MethodInfo& info, const std::string& className, const std::string& methodName,
                              const std::string& signature) {
  return find(info, className, methodName, signature, false);
}

JniHelper::Value JniHelper::call(const MethodInfo& info, const std::vector<Value>& arguments, ObjectHandle object) {
  calls().push_back({info.className, info.methodName, info.signature, arguments, object});
  const auto found = methods().find({info.className, info.methodName, info.signature});
  if (found == methods().end() || !found->second) return {};
  // A copy: the method may redefine itself or clear the registry.
  const Method method = found->second;
  return method(arguments);
}

void JniHelper::defineMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                             Method method) {
  methods()[{className, methodName, signature}] = std::move(method);
}

void JniHelper::clearMethods() {
  methods().clear();
  calls().clear();
}

std::vector<JniHelper::Call> JniHelper::takeCalls() { return std::exchange(calls(), {}); }

JniStandInEnv::JniStandInEnv() {
  functions_.GetStringUTFChars = &getStringUTFChars;
  functions_.ReleaseStringUTFChars = &releaseStringUTFChars;
  functions_.GetStringUTFLength = &getStringUTFLength;
  functions_.DeleteLocalRef = &deleteLocalRef;
  env_.functions = &functions_;
}

jstring JniStandInEnv::newString(const std::string& text) {
  strings_.push_back(std::make_unique<std::string>(text));
  return reinterpret_cast<jstring>(strings_.back().get());
}

std::string jstringToText(JNIEnv* env, jstring text) {
  if (!env || !text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) return {};
  std::string result(chars);
  env->ReleaseStringUTFChars(text, chars);
  return result;
}

}  // namespace platform
