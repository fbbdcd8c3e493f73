package bridge;

import java.util.ArrayList;
import java.util.List;

/** Calls that reached the platform side, as "method|arg|arg". */
final class Recorder {
    private static final List<String> calls = new ArrayList<>();

    private Recorder() {}

    static void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object arg : args) {
            line.append('|').append(arg);
        }
        calls.add(line.toString());
    }

    /** The calls since the last time. */
    static List<String> take() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }
}
