package partyday.host;

import java.io.File;

/** The folder of built assets, which stands for the app's package. */
public record AssetFolder(File root) {
    /** The number of files directly in one of its folders; 0 when there is no such folder. */
    public int countFiles(String folder) {
        File[] files = new File(root, folder).listFiles(File::isFile);
        return files == null ? 0 : files.length;
    }
}
