# Tests that also run under ThreadSanitizer (scripts/test): the worker
# class and the data that workers share with the UI thread. Unit tests only.
# The system's Qt is not built with the sanitizer: tests/support/tsan.supp
# keeps what it cannot see inside Qt from being reported.
set(kestrel_tsan_tests
  platform/thread/worker_thread_test.cpp
  platform/gdi/row_bands_test.cpp
  clip/continuous_capture_handoff_test.cpp
  clip/continuous_capture_saver_test.cpp
  clip/continuous_capture_ring_warmer_test.cpp
  clip/continuous_capture_thread_test.cpp
  multiview/thumbnail_list_threads_test.cpp
  multiview/thumbnail_loaders_test.cpp
  multiview/thumbnail_list_thumbnails_test.cpp
  multiview/shrink_run_test.cpp
  clip/continuous_capture_frame_ring_test.cpp
  clip/continuous_capture_full_disk_test.cpp
  multiview/thumb_mask_test.cpp
  multiview/folder_watch_test.cpp
  multiview/drop_copier_test.cpp
)

# The program is built from these tests, the little of the test support they
# use, and the program's libraries (the multi view's stage and the capture
# session reach most of them); not from the whole test support, whose X11
# and process helpers the other tests need.
set(kestrel_tsan_support
  support/exif_builder.cpp
  support/image_codec_fixtures.cpp
  support/image_fixtures.cpp
  support/private_tmpfs.cpp
  support/scripted_dialogs.cpp
  support/unit_main.cpp
)

list(TRANSFORM kestrel_tsan_tests PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
list(TRANSFORM kestrel_tsan_support PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
add_executable(test_tsan ${kestrel_tsan_tests} ${kestrel_tsan_support})
target_link_libraries(test_tsan PRIVATE kestrel_app GTest::gtest GTest::gmock)
kestrel_test_program(test_tsan)
gtest_discover_tests(test_tsan DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS tsan ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
