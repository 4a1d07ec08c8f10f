# Tests that also run under ThreadSanitizer (scripts/test): the worker
# class and the data that workers share with the UI thread. Unit tests only.
# The system's Qt is not built with the sanitizer: tests/support/tsan.supp
# keeps what it cannot see inside Qt from being reported.
set(kestrel_tsan_tests
  platform/thread/worker_thread_test.cpp
  clip/continuous_capture_handoff_test.cpp
  clip/continuous_capture_saver_test.cpp
  clip/continuous_capture_ring_warmer_test.cpp
  multiview/thumbnail_list_threads_test.cpp
  multiview/thumbnail_loaders_test.cpp
  multiview/shrink_run_test.cpp
  clip/continuous_capture_frame_ring_test.cpp
  clip/continuous_capture_full_disk_test.cpp
  multiview/thumb_mask_test.cpp
  multiview/folder_watch_test.cpp
  multiview/drop_copier_test.cpp
)
