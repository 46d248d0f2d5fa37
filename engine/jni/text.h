// Java strings to standard UTF-8 and back. JNI's own UTF-8 is modified: it splits characters beyond U+FFFF.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

/// Empty for null.
std::string toUtf8(JNIEnv* env, jstring text);

/// A local reference. A text that is not UTF-8 comes out with replacement characters.
jstring toJava(JNIEnv* env, std::string_view text);

} // namespace engine::jni
