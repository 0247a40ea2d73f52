'use strict';

const { execFile } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { promisify } = require('node:util');
const { configure, jobs, need, root, run } = require('./tools');

function sourcesIn(...folders) {
  return folders
    .flatMap((folder) =>
      fs.readdirSync(path.join(root, folder), { recursive: true }).map((name) => path.join(folder, name)),
    )
    .filter((name) => /\.(cpp|h)$/.test(name));
}

async function tidy(files) {
  const worker = async () => {
    for (let file; (file = files.pop());) {
      await promisify(execFile)('clang-tidy', ['-p', 'build', '--quiet', file], {
        cwd: root,
        maxBuffer: Infinity,
      }).catch((error) => {
        console.error(error.stdout || error.message);
        process.exitCode = 1;
      });
    }
  };
  await Promise.all(Array.from({ length: Number(jobs) }, worker));
}

need('clang-format', 'clang-tidy');
configure('release', { tests: true });

run('clang-format', ['--dry-run', '--Werror', ...sourcesIn('include', 'v2', 'standin', 'test', 'examples', 'bench')]);
for (const project of ['.', 'test']) run(process.execPath, [require.resolve('typescript/bin/tsc'), '-p', project]);

// All that this platform compiles, apart from the tests.
const compiled = require('../build/compile_commands.json').map(({ file }) => path.relative(root, file));
tidy([...new Set(compiled)].filter((file) => !/^(test|build|\.\.)/.test(file)));
