#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace platform {

// The calls from the library into the Android shell, by (class, method, signature), as the real JNI support finds and
// calls them. This desktop build has no virtual machine: the shell is a registry of methods that tests (or the desktop
// platform) fill, every call is recorded, and a method that nobody defined is simply not found, so its caller logs
// and carries on.
class JniHelper {
 public:
  // An argument or a result: an int, a text, or an object handle (non-zero for an object of the shell).
  struct ObjectHandle {
    long id;
    bool operator==(const ObjectHandle&) const = default;
  };
  using Value = std::variant<std::monostate, int, std::string, ObjectHandle>;
  using Method = std::function<Value(const std::vector<Value>& arguments)>;

  struct MethodInfo {
    std::string className;
    std::string methodName;
    std::string signature;
    bool isStatic = true;
  };

  struct Call {
    std::string className;
    std::string methodName;
    std::string signature;
    std::vector<Value> arguments;
    ObjectHandle object{0};  // The receiver of an instance method.
  };

  // The virtual machine handed over by JNI_OnLoad.
  static void setJavaVM(JavaVM* vm) { vm_ = vm; }
  static JavaVM* getJavaVM() { return vm_; }

  static bool getStaticMethodInfo(MethodInfo& info, const std::string& className, const std::string& methodName,
                                  const std::string& signature);
  static bool getMethodInfo(MethodInfo& info, const std::string& className, const std::string& methodName,
                            const std::string& signature);
  // Calls the method found before; a text argument goes over as a new shell string.
  static Value call(const MethodInfo& info, const std::vector<Value>& arguments, ObjectHandle object = ObjectHandle{0});

  // The shell's side, for tests and the desktop platform. A static and an instance method of one name are one entry.
  static void defineMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                           Method method);
  static void clearMethods();
  static std::vector<Call> takeCalls();

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  static bool find(MethodInfo& info, const std::string& className, const std::string& methodName,
                   const std::string& signature, bool isStatic);

  static inline JavaVM* vm_ = nullptr;
  static std::map<Key, Method>& methods();
  static std::vector<Call>& calls();
};

// Shell strings for the exported natives when no virtual machine is there: an environment whose string functions
// work on texts it made itself, enough to call the natives from tests and from the desktop platform.
class JniStandInEnv {
 public:
  JniStandInEnv();
  JniStandInEnv(const JniStandInEnv&) = delete;
  JniStandInEnv& operator=(const JniStandInEnv&) = delete;

  JNIEnv* env() { return &env_; }
  // Lives as long as this environment.
  jstring newString(const std::string& text);

 private:
  JNINativeInterface_ functions_{};
  JNIEnv env_{};
  std::vector<std::unique_ptr<std::string>> strings_;
};

// The text of a shell string, read as UTF-8; empty for a null string.
std::string jstringToText(JNIEnv* env, jstring text);

}  // namespace platform
