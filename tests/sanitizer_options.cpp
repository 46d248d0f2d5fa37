// The leak checker guesses the bounds of thread-local storage in libraries that were loaded late, such as the graphics
// driver, and now and then crashes on a wrong guess as the test ends.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
